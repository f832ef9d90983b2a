// INCOMPLETE
#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

class MainMenuLayer;

class MainMenuScene : public Scene {
public:
    static Ref<MainMenuScene> createWithDelegate(NavigationProtocol* delegate);
    MainMenuLayer* getMainMenuLayer() const;
};

}  // namespace ombrelast
