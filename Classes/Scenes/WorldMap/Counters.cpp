/*
 * Keeps three on-screen counters in step with the player's profile by polling it rather than being
 * told of changes. Each one reads its balance on a schedule and passes it to showNumber, which
 * touches the label only when the text differs. The pip on the upgrade button also hides itself at
 * zero and pulses while there is something to spend.
 */
#include "Classes/Scenes/WorldMap/Counters.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using DialogParts::addLabel;
using DialogParts::scaled;

constexpr int kPulseTag = 998832;
constexpr Color3B kPipColour{255, 228, 0};
constexpr Color3B kAnchorsColour{247, 199, 41};
constexpr Color3B kToesColour{246, 191, 160};

/// Spares the label a new layout on every frame.
void showNumber(LabelBMFont& label, int number) {
    const std::string text = Shared::localizedInt(number);
    if (text != label.getString()) label.setString(text);
}

}  // namespace

bool TechUpgradeAnchorWidget::initWithParent(const Node& button) {
    if (!initWithSpriteFrameName("anchor_pip.png")) return false;
    setPosition(button.getContentSize().at(0.834f, 0.88f));
    label_ = &addLabel(*this, "0", Fonts::notEnoughToes_Font(), getContentSize().at(0.58f, 0.5f) - scaled({0, 1}));
    label_->setColor(kPipColour);
    label_->setScale(0.5f);
    setVisible(false);
    schedule(&TechUpgradeAnchorWidget::updateWidget);
    return true;
}

void TechUpgradeAnchorWidget::updateWidget() {
    const int anchors = PlayerProfile::sharedInstance().getAnchorBalance();
    // Both tests compare with the visibility of the previous pass, so setVisible must come after
    // them. Going from 0 to 2 anchors starts the pulse once; the next pass finds the pip visible
    // and leaves it running.
    if (anchors > 0 && !isVisible()) animatePip();
    if (anchors < 1 && isVisible()) stopPip();
    setVisible(anchors > 0);
    showNumber(*label_, anchors);
}

void TechUpgradeAnchorWidget::animatePip() {
    // The last pulse may have been stopped midway, so the scale is reset. The pip then swings
    // between 1.15 and 1.08, taking 1.3 seconds a round.
    setScale(1);
    const auto pulse = sequence(easeInOut(scaleTo(0.5f, 1.15f), 2), easeInOut(scaleTo(0.8f, 1.08f), 2));
    runAction(tagged(kPulseTag, repeatForever(pulse)));
}

void TechUpgradeAnchorWidget::stopPip() {
    stopActionByTag(kPulseTag);
}

Ref<PlayMenuAnchorWidget> PlayMenuAnchorWidget::createMenuAnchorWidget(int anchors) {
    auto counter = make<PlayMenuAnchorWidget>();
    counter->sheets_.load("level_guide");
    counter->setPosition(winSize().at(0, 1) + scaled({10, -10}));
    Sprite& plate = DialogParts::addPicture(*counter, "balance_anchor.png", {}, 1);
    plate.setAnchorPoint({0, 1});

    LabelBMFont& label = addLabel(*counter, Shared::localizedInt(anchors), Fonts::toe_balance_Font(), {});
    label.setAnchorPoint({0, 1});
    // The label hangs from its left edge, so half its width is taken off to centre it at 63% of
    // the plate: 126 - 20 = 106 for a plate of 200 and a label of 40.
    label.setPosition({0.63f * plate.getContentSize().width - label.getContentSize().width / 2, -20 * typeDevice()});
    label.setColor(kAnchorsColour);
    label.setZOrder(2);
    counter->label_ = &label;
    counter->scheduleUpdate();
    return counter;
}

void PlayMenuAnchorWidget::setAnchors(int anchors) {
    showNumber(*label_, anchors);
}

void PlayMenuAnchorWidget::update(float) {
    // Replaces the number given at creation from the first update on. This is the total balance, a
    // different query from the pip's.
    setAnchors(PlayerProfile::sharedInstance().getAnchorTotalBalance());
}

Ref<PlayMenuToesWidget> PlayMenuToesWidget::create() {
    auto counter = make<PlayMenuToesWidget>();
    counter->sheets_.load("MapScreenIcons");
    // The sheet is loaded just before, as the frame is looked up by name; without the frame there
    // is no counter.
    if (!counter->initWithSpriteFrameName("balance_toes.png")) return nullptr;
    const Point place = counter->getContentSize().at(0.62f, 0.45f) - scaled({10, 0});
    counter->label_ = &addLabel(*counter, "", Fonts::toe_balance_Font(), place);
    counter->label_->setColor(kToesColour);
    counter->label_->setRotation(2);
    counter->schedule(&PlayMenuToesWidget::updateToes);
    return counter;
}

void PlayMenuToesWidget::setToes(int toes) {
    showNumber(*label_, toes);
}

void PlayMenuToesWidget::updateToes() {
    setToes(PlayerProfile::sharedInstance().getVoodooToesBalance());
}

}  // namespace ombrelast
