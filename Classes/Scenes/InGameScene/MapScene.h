// INCOMPLETE
#pragma once

#include "Classes/Model/Battle/BattleDelegate.h"

namespace ombrelast {

class MapScene : public Scene, public BattleDelegate {
public:
    static Ref<MapScene> createWithMapScene(const std::string& levelFile, bool showBackground);
    std::string getMusicTheme() const;
};

}  // namespace ombrelast
