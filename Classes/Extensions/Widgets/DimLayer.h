#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The black veil between a screen and a dialog.
class DimLayer : public LayerColor {
public:
    static constexpr float kLightenSeconds = 0.5f;

    /// Adds a clear one, which darkens in `seconds`.
    static Ref<DimLayer> addTo(Node& parent, int z, float seconds);

    void darken(float seconds);
    /// Fades away, but stays in place to be darkened again.
    void lighten(float seconds = kLightenSeconds);
    /// Fades away for good.
    void dismiss(float seconds = kLightenSeconds);
};

}  // namespace ombrelast
