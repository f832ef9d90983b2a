#pragma once

#include "Classes/Scenes/Piratepedia/PiratePediaLayer.h"

namespace ombrelast {

/// The encyclopedia as the world map adds it over itself.
class PiratePediaScene : public Scene {
public:
    /// Null when the book's pictures cannot be loaded.
    static Ref<PiratePediaScene> create();

    PiratePediaLayer& getPiratePedia() const { return *piratePedia_; }
    /// Shows this book in place of the one that the scene held.
    void setPiratePedia(PiratePediaLayer& book);

private:
    Ref<PiratePediaLayer> piratePedia_;
};

}  // namespace ombrelast
