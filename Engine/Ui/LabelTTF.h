#pragma once

#include <memory>
#include <string>

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Label.h"

namespace engine {

/// Text in a TrueType font, white unless coloured. Every change renders a new texture, so text that changes often is
/// better off in a `LabelBMFont`.
class LabelTTF : public Label {
public:
    /// `fontFile` is found through the search paths; `fontSize` is in design units. Null, reported, when the font
    /// cannot be loaded.
    static Ref<LabelTTF> create(const std::string& text, const std::string& fontFile, float fontSize,
                                float width = kAutomaticWidth, TextAlignment alignment = TextAlignment::Left);

protected:
    void layOut() override;

private:
    class Face;

    std::shared_ptr<Face> face_;
    Ref<Sprite> picture_;
};

}  // namespace engine
