/*
 * Builds one paper of the achievements list and tells taps from drags on it. initWithTitle must
 * run before the panel sizes are read, since they come from the picture it creates. On stage, the
 * touch callbacks share a list of finger ids and a moved flag, which stays set until the last
 * finger is gone.
 */
#include "Classes/Scenes/Achievements/AchievementsItem.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr Color3B kTitleColour{0, 0, 0};
constexpr Color3B kInkColour{83, 86, 66};
constexpr float kTitleScale = 1.3f;

/// Just ahead of the screen's own, so that a paper sees every touch before the list scrolls with it.
constexpr int kTouchPriority = -1130;
/// How far a finger may travel, in points, and still make a tap.
constexpr float kTapSlop = 25;

}  // namespace

bool AchievementsItem::initWithTitle(const std::string& title, const std::string& description, int points,
                                     int percentage, const std::string& iconName) {
    paper_ = &addPicture(*this, "achievements_paper.png", {});
    paper_->setTag(kPaperTag);
    // Back to the size at a device scale of 1, in which the offsets below are given. A picture 400
    // wide at scale 2 counts as 200, so its middle is 100 before scaling.
    const Size size = paper_->getContentSize() / typeDevice();
    const std::string font = Fonts::piratePedia1_Font();

    if (!title.empty()) {
        LabelBMFont& heading = addLabel(*paper_, title, Fonts::getFontByName("tech_descriptions"),
                                        scaled({size.width / 2, 70}), size.width - 20, TextAlignment::Center);
        heading.setColor(kTitleColour);
        heading.setScale(kTitleScale);
    }
    if (!description.empty()) {
        addLabel(*paper_, description, font, scaled({size.width / 2, 35}), size.width - 140, TextAlignment::Center)
            .setColor(kInkColour);
    }
    if (!iconName.empty()) {
        addPicture(*paper_, iconName + (isComplete(percentage) ? ".png" : "_off.png"), scaled({50, size.height / 2}))
            .setTag(kIconTag);
    }
    addLabel(*paper_, std::to_string(points), font, scaled({size.width - 32, size.height - 32})).setColor(kInkColour);
    return true;
}

// Touches

void AchievementsItem::onEnter() {
    setTouchEnabled(true);
    Layer::onEnter();
}

void AchievementsItem::registerWithTouchDispatcher() {
    // The false leaves the touch unswallowed, so the list behind still gets it.
    TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, false);
}

bool AchievementsItem::ccTouchBegan(Touch& touch) {
    touchStart_ = touch.getLocation();
    touches_.push_back(touch.getID());
    // A second finger overwrites touchStart_, but by then the touch already counts as a drag.
    if (touches_.size() > 1) moved_ = true;
    return true;
}

void AchievementsItem::ccTouchMoved(Touch& touch) {
    // The flag is not taken back: a finger that strays 30 points and returns has still dragged.
    if (touch.getLocation().distance(touchStart_) > kTapSlop) moved_ = true;
}

void AchievementsItem::forget(const Touch& touch) {
    std::erase(touches_, touch.getID());
    if (touches_.empty()) moved_ = false;
}

}  // namespace ombrelast
