#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

class MainMenuLayer;

/// The scene around the main menu. It asks the host for the game's version, which the options show.
class MainMenuScene : public Scene {
public:
    /// Null when the menu's pictures are missing.
    static Ref<MainMenuScene> createWithDelegate(NavigationProtocol* delegate);
    bool init(NavigationProtocol* delegate);

    MainMenuLayer* getMainMenuLayer() const { return layer_; }

    void onEnter() override;
    void onExit() override;

private:
    Ref<MainMenuLayer> layer_;
};

}  // namespace ombrelast
