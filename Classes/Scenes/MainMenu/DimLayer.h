#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The black veil between the main menu and a dialog.
class DimLayer : public LayerColor {
public:
    /// Adds a clear one, which darkens in `seconds`.
    static Ref<DimLayer> addTo(Node& parent, int z, float seconds);

    void darken(float seconds);
    /// Fades away, but stays in place to be darkened again.
    void lighten();
    /// Fades away for good.
    void dismiss();
};

}  // namespace ombrelast
