#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// A label whose characters sit on an arc: the captions of round buttons, badges and the mystery box. It has no size
/// of its own; its position is the middle of the arc.
class CurvedText : public LabelBMFont {
public:
    // Each is placed for being added to `node`, and is null when its font cannot be loaded.

    /// Yellow, curving along the bottom of a round button.
    static Ref<CurvedText> curvedTextWithButtonCurve(const Node& node, const std::string& text);
    static Ref<CurvedText> curvedTextWithBadge(const Node& node, const std::string& text);
    static Ref<CurvedText> curvedTextWithMysteryBox(const Node& node, const std::string& text);

    // The text, the radius and the angle per character lay the characters out again; the others wait for that.

    void setString(const std::string& text) override;
    float getRadius() const { return radius_; }
    void setRadius(float radius);
    /// Radians for each unit of the straight text's width; set for the medium display class.
    float getAnglePerCharacter() const { return anglePerCharacter_; }
    void setAnglePerCharacter(float radians);
    /// A text that would span more radians is shrunk.
    float getMaxAngle() const { return maxAngle_; }
    void setMaxAngle(float radians) { maxAngle_ = radians; }
    /// Inverted text smiles; the other kind arches.
    bool getInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    float getCharacterScaleX() const { return characterScaleX_; }
    void setCharacterScaleX(float scale) { characterScaleX_ = scale; }

private:
    void updateCharacters();

    float radius_ = 0;
    float anglePerCharacter_ = 0;
    float maxAngle_ = 0;
    bool inverted_ = false;
    float characterScaleX_ = 1;
};

}  // namespace ombrelast
