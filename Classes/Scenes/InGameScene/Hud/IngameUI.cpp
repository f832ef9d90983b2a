/*
 * Builds the panel's three counters and updates them. The sheet is loaded before the first frame
 * is looked up, and a missing icon or label makes init fail. The setters use the counters without
 * testing them, so they need a successful init. The last lives and coins are remembered, to tell
 * when a beat or a reminder has to start or stop.
 */
#include "Classes/Scenes/InGameScene/Hud/IngameUI.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"

namespace ombrelast {
namespace {

constexpr int kFewLives = 3;
constexpr int kMostCoinsShown = 9999;
/// A player who keeps more coins than this is reminded to spend them.
constexpr int kSavings = 80;
constexpr int kReminderTag = 1;
constexpr float kReminderSeconds = 25;

// One beat lasts half a second and ends at normal size. Each caller gets a new action.
Ref<Action> setBeatToSprite() {
    return sequence(easeInOut(scaleTo(0.25f, 1.5f), 2), easeInOut(scaleTo(0.25f, 1), 2));
}

}  // namespace

bool IngameUI::init() {
    sheets_.load(HudLayout::kSheet);
    return initWithSpriteFrameName("info_hud.png") && setUpInterface();
}

bool IngameUI::setUpInterface() {
    const float s = typeDevice();
    const auto [width, height] = getContentSize();
    return addCounter(lives_, "heart.png", {width / 7 - s, height / 2 + 13 * s}, {30, -1}) &&
           addCounter(coins_, "coin.png", {width / 2 - 2 * s, height / 2 + 13 * s}, {45, -1}) &&
           addCounter(wave_, "enemy.png", {width / 3 - 5 * s, height / 3 - 2 * s}, {40, -4});
}

bool IngameUI::addCounter(Counter& counter, const char* frame, Point position, Point labelOffset) {
    counter = {Sprite::createWithSpriteFrameName(frame), LabelBMFont::create("10", Fonts::subMenu_Font())};
    if (!counter.icon || !counter.label) return false;
    counter.icon->setPosition(position);
    counter.label->setPosition(position + labelOffset * typeDevice());
    addChild(counter.icon);
    addChild(counter.label);
    return true;
}

void IngameUI::setLives(int lives) {
    // An unchanged count returns here, so a heart that is already beating is not restarted.
    if (lives == shownLives_) return;
    shownLives_ = lives;
    lives_.label->setString(std::to_string(std::max(lives, 0)));
    // Ends the endless beat of low lives before a single one. The new beat scales from the current
    // size and still ends at 1.
    lives_.icon->stopAllActions();
    lives_.icon->runAction(lives <= kFewLives ? repeatForever(setBeatToSprite()) : setBeatToSprite());
}

void IngameUI::setCoinBalance(int coins) {
    // Spending restarts the wait, earning does not: going from 100 to 120 keeps the clock running,
    // while 120 to 90 begins a new 25 seconds. At 80 or less there is no reminder.
    if (coins < shownCoins_ || coins <= kSavings) stopActionByTag(kReminderTag);
    shownCoins_ = coins;
    if (coins > kSavings && !getActionByTag(kReminderTag)) {
        runAction(
            tagged(kReminderTag, repeatForever(sequence(delay(kReminderSeconds), call([this] { doCoinPulse(); })))));
    }
    // Only the text is capped: 12000 coins read 9999, while shownCoins_ keeps the true number.
    coins_.label->setString(std::to_string(std::min(coins, kMostCoinsShown)));
}

void IngameUI::setWave(int wave, int total) {
    // Wave 12 of 10 reads "10/10".
    wave_.label->setString(format("%d/%d", std::min(wave, total), total));
    wave_.icon->runAction(setBeatToSprite());
}

void IngameUI::doCoinPulse() {
    coins_.icon->runAction(setBeatToSprite());
}

}  // namespace ombrelast
