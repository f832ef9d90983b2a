// INCOMPLETE
#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

class SplashScene : public Scene {
public:
    static Ref<SplashScene> createWithDelegate(SplashSceneDelegate* delegate);
};

}  // namespace ombrelast
