// INCOMPLETE
#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class PiratePediaScene : public Scene {
public:
    static Ref<PiratePediaScene> create();
};

}  // namespace ombrelast
