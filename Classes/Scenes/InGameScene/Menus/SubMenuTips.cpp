// Tooltips that point at a ring's elements: beside each element, or over the ring where the side has no room.

#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"
#include "Classes/Scenes/InGameScene/Hud/ScreenRoom.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

namespace ombrelast {
namespace {

constexpr int kTipsZ = 100;
constexpr float kTipGap = 2;  // between a tooltip and the part it must not cover, at a device scale of 1

enum TipPlace : size_t { kBeside = 0, kOver = 1 };

}  // namespace

Node* SubMenuLayer::explainPrices() {
    if (tips_) tips_->removeFromParent();
    elementTips_.clear();
    const Rect ring = restingBox();  // before the tooltips count in it

    tips_ = ColorNode::create();
    for (const auto& element : elements_) {
        const Sprite* base = element->getBackground();
        if (!base) continue;
        Rect covers = restingBoxOf(*base, widgetScale()).value_or(Rect(base->getPosition(), Size()));
        for (const Node* part : {static_cast<const Node*>(element->getCostLabelBackground()),
                                 static_cast<const Node*>(element->getMenuItem())}) {
            if (!part) continue;
            if (const std::optional<Rect> box = restingBoxOf(*part, widgetScale())) {
                covers = HudLayout::around(covers, *box);
            }
        }
        const bool left = base->getPosition().x < 0;
        const std::string text = localized(left ? "TUTORIAL_BOX_NPC_PRICES_1" : "TUTORIAL_BOX_NPC_PRICES_2");
        ElementTip tip = createTip(text, base->getPosition(), covers, ring);
        for (const Ref<Node>& place : tip) tips_->addChild(place);
        elementTips_.push_back(std::move(tip));
    }
    addChild(tips_, kTipsZ);
    if (!growing_) placeInSight({});
    return tips_;
}

SubMenuLayer::ElementTip SubMenuLayer::createTip(const std::string& text, Point centre, const Rect& element,
                                                 const Rect& ring) {
    const float gap = kTipGap * typeDevice();
    const bool left = centre.x < 0;

    // Beside: level with the element, the arrow's point just off its outer edge.
    const Ref<Node> beside =
        Shared::createTooltip(text, {}, left ? TUTORIAL_BOX_ARROW_POS::Right : TUTORIAL_BOX_ARROW_POS::Left);
    const Rect side = restingBoxOf(*beside, Shared::kTooltipSwell).value_or(Rect());
    beside->setPosition({left ? element.minX() - gap - side.maxX() : element.maxX() + gap - side.minX(), centre.y});

    // Over the ring: the arrow points down at the element from the box, which reaches towards the ring's middle and
    // so stays over the ring when the ring stands at an edge.
    const Ref<Node> probe = Shared::createTooltip(text, {}, TUTORIAL_BOX_ARROW_POS::Bottom);
    const float boxWidth = HudLayout::coveredBox(*probe).value_or(Rect()).size.width;
    const float reach = std::max(boxWidth / 2 - probe->getContentSize().width, 0.0f);
    const Ref<Node> over = Shared::createTooltip(text, {}, TUTORIAL_BOX_ARROW_POS::Bottom, {left ? reach : -reach, 0});
    const Rect top = restingBoxOf(*over, Shared::kTooltipSwell).value_or(Rect());
    over->setPosition({centre.x, ring.maxY() + gap - top.minY()});
    over->setVisible(false);
    return {beside, over};
}

std::optional<Rect> SubMenuLayer::tipsBox() const {
    // Gone once the tooltips have faded out.
    if (!tips_ || tips_->getParent() != this) return std::nullopt;
    std::optional<Rect> box;
    for (const ElementTip& tip : elementTips_) {
        for (const Ref<Node>& place : tip) {
            if (!place->isVisible()) continue;
            if (const std::optional<Rect> placed = restingBoxOf(*place, Shared::kTooltipSwell)) {
                box = box ? HudLayout::around(*box, *placed) : *placed;
            }
        }
    }
    return box;
}

void SubMenuLayer::chooseTipPlaces(Point position, Point viewShift, const ScreenRoom& room) {
    if (!tipsBox()) return;
    const size_t count = elementTips_.size();
    const auto show = [&](unsigned overs) {
        for (size_t i = 0; i < count; ++i) {
            const bool over = (overs >> i) & 1u;
            elementTips_[i][kBeside]->setVisible(!over);
            elementTips_[i][kOver]->setVisible(over);
        }
    };
    const auto apart = [&] {
        std::vector<Rect> shown;
        for (const ElementTip& tip : elementTips_) {
            for (const Ref<Node>& place : tip) {
                if (place->isVisible()) shown.push_back(restingBoxOf(*place, Shared::kTooltipSwell).value_or(Rect()));
            }
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                if (shown[i].intersectsRect(shown[j])) return false;
            }
        }
        return true;
    };

    // Every tooltip beside its element comes first, and wins a tie.
    std::optional<std::pair<unsigned, float>> best;
    for (unsigned overs = 0; overs < (1u << count); ++overs) {
        show(overs);
        if (!apart()) continue;
        const float move = room.clearMove(extentOnScreen(position, viewShift)).lengthSquared();
        if (!best || move < best->second) best = {overs, move};
    }
    show(best ? best->first : 0);
}

}  // namespace ombrelast
