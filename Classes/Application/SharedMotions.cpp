// Pop-ups, tooltips, bounces and pulsing labels.

#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Mothership/Mothership.h"

namespace ombrelast::Shared {
namespace {

constexpr float kEaseRate = 2;
constexpr float kShowDip = 150;
constexpr float kHideDip = 200;
constexpr float kJellySeconds = 0.1f;
constexpr int kPulseOpacity = 200;

constexpr float kTooltipLineWidth = 150;
constexpr Point kTooltipTextLift{0, 4};
constexpr Color3B kTooltipInk{55, 28, 6};
constexpr float kTooltipFadeSeconds = 0.2f;

// How one arrow picture is held and where the box goes against it. The arrow is the tooltip's root
// node and the box its child.
struct ArrowLayout {
    const char* frame;
    // Used for the arrow and the box alike, so both swell and sit about the same side.
    Point anchor;
    /// The box lies at this share of the arrow's width, plus `boxShift` times the device scale.
    float boxAcross;
    Point boxShift;
};
/// In the order of `TUTORIAL_BOX_ARROW_POS`.
constexpr ArrowLayout kArrowLayouts[] = {
    {"004a.png", {0.1f, 0.5f}, 1, {-16, 7}},   {"004b.png", {0.9f, 0.5f}, 0, {16, 7}},
    {"004d.png", {0.5f, 0.5f}, 0.5f, {0, 50}}, {"004c.png", {0.5f, 0.5f}, 0.5f, {0, -20}},
    {nullptr, {0.5f, 0.5f}, 0, {0, 0}},
};

// Falls back on 1 without a map or with a scale that is not positive, so that callers can divide
// by it.
float zoomOfLevel() {
    const Node* map = GameLogic::sharedLogic().getGameLayer();
    return map && map->getScale() > 0 ? map->getScale() : 1;
}

/// One breath takes twice `size` seconds.
void breathe(Node& tooltip, float size) {
    // `size` is both the resting scale and the seconds of one leg. At 0.5 the tooltip goes from
    // 0.5 to 0.525 in half a second and back in another half.
    tooltip.setScale(size);
    tooltip.runAction(repeatForever(sequence(easeInOut(scaleTo(size, size * kTooltipSwell), kEaseRate),
                                             easeInOut(scaleTo(size, size), kEaseRate))));
}

}  // namespace

void runPopupShowAnimation(Node* node, float duration, std::function<void()> completion) {
    if (!node) return;
    const float height = node->getContentSize().height;
    // The jump comes first and the moves are relative, so together they must undo it. At a height
    // of 300 the node starts 300 up, falls 450 and rises 150, which ends where it stood.
    node->setPositionY(node->getPositionY() + height);
    node->runAction(sequence(easeOut(moveBy(0.4f * duration, {0, -height - kShowDip}), kEaseRate),
                             easeInOut(moveBy(0.6f * duration, {0, kShowDip}), kEaseRate),
                             call(std::move(completion))));
}

void runPopupHideAnimation(Node* node, bool up, float duration, std::function<void()> completion) {
    if (!node) return;
    // The second move also makes up for the dip, so the net travel is one height either way. At a
    // height of 300 it is -200 then +500 upwards, or -200 then -100 downwards.
    const float travel = node->getContentSize().height * (up ? 1.0f : -1.0f);
    node->runAction(sequence(easeInOut(moveBy(duration / 2, {0, -kHideDip}), kEaseRate),
                             easeIn(moveBy(duration / 2, {0, travel + kHideDip}), kEaseRate),
                             call(std::move(completion))));
}

Ref<Node> createTooltip(const std::string& text, Point position, TUTORIAL_BOX_ARROW_POS arrow, Point offset) {
    return createTooltip(false, text, position, arrow, offset);
}

Ref<Node> createTooltip(bool zoomAware, const std::string& text, Point position, TUTORIAL_BOX_ARROW_POS arrow,
                        Point offset) {
    // A value beyond the table takes the last row, which has no arrow picture.
    const ArrowLayout& layout = kArrowLayouts[std::min(static_cast<size_t>(arrow), std::size(kArrowLayouts) - 1)];
    const float scale = typeDevice();
    loadSheet("tutorial_shared");

    Ref<Node> tooltip;
    if (layout.frame) tooltip = Sprite::createWithSpriteFrameName(layout.frame);
    // A plain node takes the place of a missing arrow, so that the box and text still have a root
    // to hang on.
    if (!tooltip) tooltip = Node::create();
    tooltip->setCascading(true);  // so that box and text fade with the arrow
    tooltip->setAnchorPoint(layout.anchor);
    tooltip->setPosition(position);
    // On a map scaled by 2 the tooltip gets 0.5, which cancels the zoom. The zoom is read once,
    // here, and later changes are not followed.
    breathe(*tooltip, zoomAware ? 1 / zoomOfLevel() : 1);

    const Ref<Sprite> box = Sprite::createWithSpriteFrameName("tutorial_004.png");
    const Ref<LabelBMFont> label = LabelBMFont::create(text, Fonts::tutorial_Font(), kTooltipLineWidth * scale);
    if (!box || !label) return tooltip;

    box->setAnchorPoint(layout.anchor);
    // For `Left` at a device scale of 2, the box lies 32 short of the arrow's right edge and 14
    // up. `offset` is added as it is, without the device scale.
    box->setPosition(tooltip->getContentSize().at(layout.boxAcross, 0) + layout.boxShift * scale + offset);
    tooltip->addChild(box, -1);
    // The text is a child of the tooltip and not of the box, so its place is worked out from the
    // box's.
    label->setPosition(Utils::getUnanchoredPosition(box) + kTooltipTextLift * scale);
    label->setColor(kTooltipInk);
    tooltip->addChild(label);
    return tooltip;
}

void hideTooltip(Node* tooltip) {
    if (tooltip) tooltip->runAction(sequence(easeIn(fadeTo(kTooltipFadeSeconds, 0), kEaseRate), removeSelf()));
}

void doJellyBounceForItem(Node* item, float factor) {
    // A second bounce begun halfway would take the swollen scale for the resting one and leave the
    // item too large.
    if (!item || item->getActionByTag(kJellyBounceTag)) return;
    const float scale = item->getScale();
    item->runAction(
        tagged(kJellyBounceTag, sequence(scaleTo(kJellySeconds, scale * factor), scaleTo(kJellySeconds, scale))));
    // The ship is told as the bounce starts, not when it has ended.
    if (Mothership* ship = as<Mothership>(item)) ship->jellyBounced();
}

Ref<LabelBMFont> setPulseLabel(LabelBMFont* label, const std::string& fontFile) {
    Ref<LabelBMFont> copy = setPulseLabel2(label, fontFile);
    // The copy starts out transparent, so the first fade brings it up to the pulse opacity. One
    // pulse takes two seconds.
    if (copy) copy->runAction(repeatForever(sequence(fadeTo(1, kPulseOpacity), fadeTo(1, 0))));
    return copy;
}

Ref<LabelBMFont> setPulseLabel2(LabelBMFont* label, const std::string& fontFile) {
    if (!label || !label->getParent()) return nullptr;
    // Copies are found by their tag in the parent, so an earlier one has to go before the new one
    // is added. One parent thus holds one pulse at a time.
    removePulseFromLabel(label);
    Ref<LabelBMFont> copy = LabelBMFont::create(label->getString(), fontFile, label->getWidth(), label->getAlignment());
    if (!copy) return nullptr;

    copy->setPosition(label->getPosition());
    copy->setRotation(label->getRotation());
    copy->setAnchorPoint(label->getAnchorPoint());
    copy->setScale(label->getScale());
    copy->setOpacity(0);
    label->getParent()->addChild(copy, label->getZOrder() + 1, kPulseLabelTag);
    return copy;
}

void removePulseFromLabel(LabelBMFont* label) {
    const Node* parent = label ? label->getParent() : nullptr;
    if (Node* copy = parent ? parent->getChildByTag(kPulseLabelTag) : nullptr) copy->removeFromParent();
}

}  // namespace ombrelast::Shared
