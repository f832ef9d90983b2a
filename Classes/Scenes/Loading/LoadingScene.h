// INCOMPLETE
#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

class LoadingScene : public Scene {
public:
    static Ref<LoadingScene> createWithDelegate(LoadingSceneDelegate* delegate);
};

}  // namespace ombrelast
