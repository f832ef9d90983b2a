#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The screen over which the hero menu is open.
class FlyingHeroMenuDelegate {
public:
    virtual ~FlyingHeroMenuDelegate() = default;

    /// The menu has played its exit. The delegate takes it off the screen.
    virtual void flyingHeroMenuCloseButtonTouched(Node* menu) = 0;
};

}  // namespace ombrelast
