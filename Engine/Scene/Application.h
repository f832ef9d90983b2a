#pragma once

#include "Engine/Core/Object.h"

namespace engine {

enum class Language { English, French, Italian, German, Spanish };

/// What a host drives: the game derives from it, and exactly one exists at a time.
class Application : public Object {
public:
    Application();
    ~Application() override;

    /// Null before the host has made one.
    static Application* shared();

    /// The language that the host was asked for, or the device's; English unless set.
    static Language getCurrentLanguage();
    static void setCurrentLanguage(Language language);

    /// Comes once, when the view has its frame size. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationDidReceiveMemoryWarning() {}
    /// The last call before the program ends in an orderly way.
    virtual void applicationWillTerminate() {}
};

}  // namespace engine
