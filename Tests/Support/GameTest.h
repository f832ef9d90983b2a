#pragma once

#include "Classes/Application/GameApplication.h"
#include "Tests/Support/EngineTest.h"

namespace ombrelast {

/// The game just launched on the baked content, in English, with a new player in an empty saves folder. An empty scene
/// stands in place of the splash, and nothing has been sent or played yet. The default frame gives a device scale
/// of 1.
class GameTest : public EngineTest {
protected:
    explicit GameTest(Size frameSize = {1280, 768});

    Ref<GameApplication> application_;
};

}  // namespace ombrelast
