#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The developers' buttons along the bottom of the HUD that speed the whole game up, slow it down and reset its pace.
class DebugSpeedControls : public Node {
public:
    static Ref<DebugSpeedControls> create() { return makeWithInit<DebugSpeedControls>(); }
    bool init();

    // The steps grow with the speed.
    static void plusButtonTapped();
    static void minusButtonTapped();
    void resetButtonTapped();

private:
    void addDrawingSwitch();

    Ref<LabelBMFont> label_;
};

}  // namespace ombrelast
