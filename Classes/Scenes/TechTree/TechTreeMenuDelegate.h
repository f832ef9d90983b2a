#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class TechTreeMenu;

/// The screen over which the tech tree is open.
class TechTreeMenuDelegate {
public:
    virtual ~TechTreeMenuDelegate() = default;

    /// The tree has played its exit. The delegate takes it off the screen, and may show it again.
    virtual void techUpgradeMenuCloseButtonTouched(TechTreeMenu& menu) = 0;
};

}  // namespace ombrelast
