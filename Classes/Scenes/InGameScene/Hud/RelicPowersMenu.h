// INCOMPLETE
#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

// Its base is to be SpriterAnimMenu.
class RelicPowersMenu : public Node {
public:
    void triggerDangerAnimation();
};

}  // namespace ombrelast
