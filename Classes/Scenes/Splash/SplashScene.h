#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

/// The first scene of every run. It is empty, and gives the host three seconds for its own start-up.
class SplashScene : public Scene {
public:
    static Ref<SplashScene> create() { return make<SplashScene>(); }
    static Ref<SplashScene> createWithDelegate(SplashSceneDelegate* delegate);

    void setDelegate(SplashSceneDelegate* delegate) { delegate_ = delegate; }

    void onEnter() override;

private:
    void loadWelcomeScreen(float dt);

    Weak<SplashSceneDelegate> delegate_;
};

}  // namespace ombrelast
