/*
 * Bends a label's text into an arc. The factories hand a Curve to curve(), which sets the label
 * up; updateCharacters starts from the straight line that layOut() gives, turns each character's x
 * into an angle, and sets the character on a circle at that angle. Arched and inverted text share
 * this path and differ in the sign of the radius and the angles.
 */
#include "Classes/Extensions/Widgets/CurvedText.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

/// Lengths are those of the medium display class.
struct Curve {
    float raise;  // above the centre of the node
    float radius;
    float anglePerCharacter;
    float maxAngle;
    float characterScaleX;
    bool inverted;
};

constexpr Curve kButtonCurve{-15, 68, 0.018849555f, 10.45f, 1, true};
constexpr Curve kBadgeCurve{2, 400, 0.0025132741f, 0.45f, 0.53f, false};
constexpr Curve kMysteryBoxCurve{2, 300, 0.0031415927f, 0.9f, 1, false};

/// The fraction of the line's height that ends up at the label's position.
constexpr float kMidline = 0.45f;

Ref<CurvedText> curve(const Node& node, const std::string& text, const std::string& font, const Curve& shape) {
    auto label = make<CurvedText>();
    if (!label->initWithString(text, font)) return nullptr;
    label->setPosition(node.getContentSize().center() + Point(0, shape.raise * typeDevice()));
    // These three lay nothing out themselves, so they come before the two setters that do.
    label->setMaxAngle(shape.maxAngle);
    label->setCharacterScaleX(shape.characterScaleX);
    label->setInverted(shape.inverted);
    label->setAnglePerCharacter(shape.anglePerCharacter);
    label->setRadius(shape.radius * typeDevice());
    return label;
}

}  // namespace

Ref<CurvedText> CurvedText::curvedTextWithButtonCurve(const Node& node, const std::string& text) {
    auto label = curve(node, text, Fonts::playMenuCurvedLabel_Font(), kButtonCurve);
    if (label) label->setColor(kYellow);
    return label;
}

Ref<CurvedText> CurvedText::curvedTextWithBadge(const Node& node, const std::string& text) {
    return curve(node, text, Fonts::badge_Font(), kBadgeCurve);
}

Ref<CurvedText> CurvedText::curvedTextWithMysteryBox(const Node& node, const std::string& text) {
    return curve(node, text, Fonts::badge_Font(), kMysteryBoxCurve);
}

void CurvedText::setString(const std::string& text) {
    LabelBMFont::setString(text);
    updateCharacters();
}

void CurvedText::setRadius(float radius) {
    radius_ = radius;
    updateCharacters();
}

void CurvedText::setAnglePerCharacter(float radians) {
    // At typeDevice() 2 a text twice as wide spans the same angle.
    anglePerCharacter_ = radians / typeDevice();
    updateCharacters();
}

void CurvedText::updateCharacters() {
    layOut();
    std::vector<Node*> characters(getChildren().begin(), getChildren().end());
    // front() and back() below stand for the ends of the line, so the order must follow the text;
    // the tags are taken to rise along it.
    std::ranges::sort(characters, {}, &Node::getTag);
    const float midline = getContentSize().height * kMidline;
    // The midline is taken from the straight text's height before this clears it.
    setContentSize({0, 0});
    if (characters.empty()) return;

    // A character's angle from the line's start is in proportion to its place in the straight text.
    const float sign = inverted_ ? -1 : 1;
    float anglePerUnit = characterScaleX_ * anglePerCharacter_ * sign;
    const float span = characters.back()->getPositionX() * anglePerUnit;
    // On the badge curve at typeDevice() 1, a last character at x 400 gives a span of 0.533
    // radians; the limit is 0.45, so angles and characters shrink to 0.845.
    const float shrink = span > maxAngle_ ? maxAngle_ / span : 1;
    anglePerUnit *= shrink;
    const float middle = (characters.front()->getPositionX() + characters.back()->getPositionX()) / 2;
    const float radius = radius_ * sign;

    for (Node* character : characters) {
        const Point straight = character->getPosition();
        // Zero at the middle. Left of it the angle is positive on an arch and negative on inverted
        // text, whose radius is negative too, so the character lands on the left either way.
        const float angle = (middle - straight.x) * anglePerUnit;
        character->setScaleX(characterScaleX_ * shrink);
        character->setScaleY(shrink < 1 ? shrink * sign : 1);
        character->setPosition(Point(0, radius + straight.y).rotated(angle) - Point(0, radius + midline));
        character->setRotation(-toDegrees(angle));
    }
}

}  // namespace ombrelast
