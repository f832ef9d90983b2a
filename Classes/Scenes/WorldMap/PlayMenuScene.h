// INCOMPLETE
#pragma once

#include "Classes/Application/GameApplication.h"

namespace ombrelast {

class PlayMenuScene : public Scene {
public:
    static Ref<PlayMenuScene> createWithDelegate(NavigationProtocol* delegate,
                                                 const GameApplication::LevelTable& levels);
};

}  // namespace ombrelast
