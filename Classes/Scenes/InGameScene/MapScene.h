// INCOMPLETE
#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class MapScene : public Scene {
public:
    static Ref<MapScene> createWithMapScene(const std::string& levelFile, bool showBackground);
    std::string getMusicTheme() const;
};

}  // namespace ombrelast
