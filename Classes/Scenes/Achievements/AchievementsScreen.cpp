/*
 * Runs the achievements board, which drops in from above and shows a scrolling list of papers with
 * the totals. initWithDelegate turns earlier play into stored percentages, builds the nodes, and
 * then fills them through refresh. When the slide ends, the screen asks for the reported progress
 * if the profile has none cached. The reply comes through the bridge while the screen is on stage,
 * is cached, and leads to another refresh. Within refresh, loadScrollItems does the counting that
 * createAchievementsStats prints, so it has to go first.
 */
#include "Classes/Scenes/Achievements/AchievementsScreen.h"

#include "Classes/Application/Platform/GameCenterManager.h"
#include "Classes/Application/Platform/NDKPlayerProfile.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Widgets/ClippingNode.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

struct Row {
    Achievement achievement;
    const char* icon;
    int points;
};

// The order here is the order on the board, from the top down. The table must have exactly
// kAchievementCount rows: more do not compile, and fewer would leave rows with a null icon, from
// which no string can be made. The points add up to 535.
constexpr Row kRows[kAchievementCount] = {
    {Achievement::KrakenUp, "achievement_ingame_kraken_up", 10},
    {Achievement::MagicMan, "achievement_ingame_magic_man", 20},
    {Achievement::PirateGraduate, "achievement_ingame_pirate_graduate", 10},
    {Achievement::RazormouthPukefish, "achievement_ingame_pukefish", 30},
    {Achievement::SwampHag, "achievement_ingame_swap_hag", 40},
    {Achievement::DarkAdmiral, "achievement_ingame_dark_admiral", 50},
    {Achievement::SeaDog, "achievement_ingame_sea_dog", 50},
    {Achievement::HeavyWeapons, "achievement_ingame_heavy_weapons", 20},
    {Achievement::BigGuns, "achievement_ingame_big_guns", 10},
    {Achievement::PiratesLife, "achievement_ingame_pirates_life", 10},
    {Achievement::FlyingAce, "achievement_ingame_flying_ace", 10},
    {Achievement::TurtlePower, "achievement_ingame_turtle_power", 10},
    {Achievement::HaulAnchor, "achievement_ingame_haul_anchor", 20},
    {Achievement::AnchorsAway, "achievement_ingame_anchors_away", 40},
    {Achievement::HardBoiled, "achievement_ingame_hardboiled", 50},
    {Achievement::MysteryBox, "achievement_ingame_mysterybox", 30},
    {Achievement::ImperialAirways, "achievement_ingame_imperial_airways", 15},
    {Achievement::LambChops, "achievement_ingame_lamb_chops", 15},
    {Achievement::LoverBoy, "achievement_ingame_loverboy", 15},
    {Achievement::Tralala, "achievement_ingame_tralala", 15},
    {Achievement::HopIt, "achievement_ingame_hop_it", 15},
    {Achievement::TheHolyGrail, "achievement_ingame_the_holy_grail", 15},
    {Achievement::Raiders, "achievement_ingame_raiders", 15},
    {Achievement::Dambusters, "achievement_ingame_dam_busters", 20},
};

constexpr const char* kReplyGroup = "AchievementsScreen";
constexpr int kTouchPriority = -1129;
// Lower numbers are served first, so the close button at -1131 gets a touch before the papers at
// -1130 and the screen at -1129.
constexpr int kCloseButtonTouchPriority = -1131;
constexpr float kSlideSeconds = 0.5f;

// This one orders the list inside the clipping node; the other three order children of the screen.
// The clip lies under the mask, and the header and totals go one above the mask.
constexpr int kListZ = 100;
constexpr int kClipZ = 101;
constexpr int kMaskZ = 102;
constexpr int kCloseButtonZ = 1000;

// At a device scale of 1.
/// The mask's band across the top of the board, which bears the totals.
constexpr float kBandHeight = 92;
/// From the top of the list to the middle of the first paper, and from the last one's to the bottom.
constexpr float kFirstPanelOffset = 60;

constexpr double kPercentPerHardLevel = 8.333333;

}  // namespace

bool AchievementsScreen::initWithDelegate(AchievementsScreenDelegate* delegate) {
    delegate_ = delegate;
    // Comes before refresh so that the papers already show the converted percentages.
    // createAchievements must also precede refresh, which fills the list and the totals node made
    // there.
    saveOldAchievementsInPlayerProfile();
    createAchievements();
    refresh();
    return true;
}

// The board

void AchievementsScreen::createAchievements() {
    sheets_.load("achievements");
    Shared::loadCommonAtlas();

    // The board goes first because the mask, the list window, the close button and the totals are
    // all placed from it.
    plane_ = &addPicture(*this, "achievements_bg_plane.png", winSize().center() - scaled({0, 25}));
    addList();
    addPicture(*this, "achievements_bg_mask.png", plane_->getPosition() + scaled({-1, 2.5f}), kMaskZ);
    if (isIpadHD()) addHeader();
    totals_ = Node::create();
    addChild(totals_, kMaskZ + 1);
    addCloseButton();

    // Starts a full window height plus its own height up, out of sight, and slides to 0. With both
    // at 768 it starts at 1536.
    setPositionY(winSize().height + getContentSize().height);
    setTouchEnabled(true);
    runAction(
        sequence(easeBackOut(moveTo(kSlideSeconds, {getPositionX(), 0})), call([this] { finishMovingToCenter(); })));
}

void AchievementsScreen::addList() {
    const float scale = typeDevice();
    const Rect board = plane_->boundingBox();
    // In the clip's own coordinates, with the band cut off the top so that papers vanish beneath
    // the totals. A board 500 high leaves 408 at a device scale of 1, and 316 at 2.
    const Rect window({0, 0}, {board.size.width, board.size.height - kBandHeight * scale});
    const auto clip = ClippingNode::createWithRect(window);
    clip->setPosition(board.origin);
    addChild(clip, kClipZ);

    list_ = CCLayerPanZoom::create();
    list_->setRubberEffectRatio({0, 0.2f});
    list_->setIntertialScrollingEnabled(true);
    // Equal limits rule out zooming, so the list can only be panned.
    list_->setMinScale(1);
    list_->setMaxScale(1);
    // Only a starting size. loadScrollItems keeps the width and replaces the height, and on its
    // first run takes the top edge of this window as the place for the top of the list.
    list_->setContentSize(window.size);
    list_->setPanBoundsRect(window);
    list_->setdelegate(this);
    clip->addChild(list_, kListZ);

    const Ref<Sprite> track = picture("scrollbar_a.png");
    const Point inset = scaled(isIpadHD() ? Point(45, 50) : Point(35, 35));
    const Point top(board.maxX(), (getContentSize().height + track->getContentSize().height) / 2);
    list_->setScrollbarBack(track);
    list_->setScrollbarFront(picture("scrollbar_b.png"));
    list_->setScrollBarRect({top - inset, track->getContentSize()});
}

void AchievementsScreen::addHeader() {
    const Point place(plane_->getPositionX(), plane_->getContentSize().height + plane_->getPositionY() / 2);
    Sprite& header = addPicture(*this, "achievements_bg_b.png", place - scaled({0, 70}), kMaskZ + 1);
    // Without a curved title the header picture is still shown, just bare.
    if (const auto title = CurvedText::curvedTextWithMysteryBox(header, localized("ACHIEVEMENTS_LABEL"))) {
        title->setPosition(header.getContentSize().center() + scaled({0, 5}));
        header.addChild(title);
    }
}

void AchievementsScreen::addCloseButton() {
    const auto button = MenuItemImage::create("dismiss_a.png", "dismiss_b.png", [this] { closeButtonTouched(); });
    Utils::increaseHitAreaSize(button, 100);
    closeMenu_ = Menu::create({button});
    closeMenu_->setContentSize(button->getContentSize());
    closeMenu_->setPosition(Utils::anchoredPosition(plane_, {1, 1}));
    closeMenu_->setTouchPriority(kCloseButtonTouchPriority);
    addChild(closeMenu_, kCloseButtonZ);
}

// Rebuilds the papers and counts from nothing, so it can run again whenever progress changes. The
// scroll position survives because the list's top edge is noted before the rebuild and restored
// after it.
void AchievementsScreen::loadScrollItems() {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const GameCenterManager& service = GameCenterManager::instance();
    const auto progressOf = [&](const std::string& id) {
        // A signed-in service takes precedence over the profile, and the two are not mixed within
        // one run.
        return service.isAuthenticated() ? service.getAchievmentProgress(id) : profile.achievementProgess(id);
    };
    const float margin = std::trunc(kFirstPanelOffset * typeDevice());
    // The top edge is kept rather than the position, since the list grows downwards from its top.
    // If the top is at 400 and the new height is 2535, the list ends up at -2135, with the first
    // paper in view.
    const float scrolled = list_->boundingBox().maxY();

    list_->removeAllChildren();
    unlockedAchievements_ = totalAchievements_ = totalScore_ = maxScore_ = 0;
    Size content = list_->getContentSize();
    for (const Row& row : kRows) {
        const std::string key = achievementTitleKey(row.achievement);
        const int progress = progressOf(achievementIdentifier(row.achievement));
        const auto item = make<AchievementsItem>();
        item->initWithTitle(localized(key), localized(key + "_DESCRIPTION"), row.points, progress, row.icon);
        item->setDelegate(this);
        // Worked out inside the loop because the spacing is known only once a paper exists; the
        // papers share one picture, so the result stays the same. With 24 papers 105 apart and a
        // margin of 60, it is 120 + 105 × 23 = 2535.
        content.height = 2 * margin + item->panelSizeY() * (kAchievementCount - 1);
        // totalAchievements_ doubles as the row index here, so it may be raised only afterwards.
        // In the example above the first paper sits at 2475 and the last at 60.
        item->setPosition({content.width / 2, content.height - margin - item->panelSizeY() * totalAchievements_});
        list_->addChild(item);

        ++totalAchievements_;
        maxScore_ += row.points;
        // An unfinished achievement has by now been counted in the maximums, and skips only the
        // earned totals.
        if (!AchievementsItem::isComplete(progress)) continue;
        ++unlockedAchievements_;
        totalScore_ += row.points;
    }
    list_->setContentSize(content);
    list_->setPositionY(scrolled - content.height);
}

void AchievementsScreen::createAchievementsStats() {
    const auto addTotal = [this](const std::string& text, float drop) {
        addLabel(*totals_, text, Fonts::piratePedia1_Font(), scaled({0, -drop})).setColor({0, 0, 0});
    };
    // Clears the labels of the previous refresh, which would otherwise show through the new ones.
    totals_->removeAllChildren();
    totals_->setPosition(Utils::anchoredPosition(plane_, {0.5f, 1}) - scaled({0, isIpadHD() ? 52 : 44}));
    addTotal(format("%d / %d", unlockedAchievements_, totalAchievements_), 0);
    addTotal(format("%d / %d pts", totalScore_, maxScore_), 20);
}

void AchievementsScreen::closeButtonTouched() {
    SoundManager::playClick();
    // Closed while it is still dropping in, it must not be pulled back.
    stopAllActions();
    // The screen removes itself only when the animation is over. The delegate is told at once,
    // while the board is still visible.
    Shared::runPopupHideAnimation(this, true, kSlideSeconds, [this] { removeFromParent(); });
    if (delegate_) delegate_->achievementsScreenDidPressCloseButton(*this, false);
    // Keeps a second tap during the animation from closing the screen again.
    closeMenu_->setTouchEnabled(false);
}

void AchievementsScreen::onEnter() {
    Layer::onEnter();
    Utils::bugSense("AchievementsScreen::onEnter");
    // The callback captures this, so it must not outlive the screen's time on stage; onExit
    // withdraws it under the same group and object.
    Bridge::shared().addReply(kReplyGroup, "onAchievementsLoadedCallBack", *this,
                              [this](const Value& reply) { onAchievementsLoadedCallBack(reply); });
}

void AchievementsScreen::onExit() {
    Bridge::shared().removeReplies(kReplyGroup, *this);
    Layer::onExit();
}

void AchievementsScreen::registerWithTouchDispatcher() {
    // The true swallows claimed touches. As ccTouchBegan claims them wherever they land, what lies
    // behind the screen gets none of them.
    TouchDispatcher::shared().addTargetedDelegate(this, kTouchPriority, true);
}

bool AchievementsScreen::ccTouchBegan(Touch& touch) {
    list_->ccTouchesBegan({&touch});
    return true;
}

// The profile and the service

void AchievementsScreen::finishMovingToCenter() {
    // Waits for the slide to finish, and is skipped when a reply has been cached before. In that
    // case the refresh during setup has already used the cached progress.
    if (PlayerProfile::sharedInstance().getCatchAchievements().isNull())
        NDKPlayerProfile::sharedInstance().loadAchievements();
}

void AchievementsScreen::onAchievementsLoadedCallBack(const Value& reply) {
    const Value& progress = reply["Achievements"];
    // A reply without a dictionary leaves the cached progress as it was, and the refresh then
    // works from what the profile already has.
    if (progress.isDictionary()) PlayerProfile::sharedInstance().setCatchAchievements(progress);
    refresh();
}

void AchievementsScreen::refresh() {
    // With nothing cached there is nothing to compare, and the profile's own progress stands.
    // Otherwise the two passes raise the lower side to the higher: with 60 in the profile and 100
    // cached, the first pass does nothing and the second records 100 in the profile.
    if (!PlayerProfile::sharedInstance().getCatchAchievements().isNull()) {
        populateGameCenterFromPlayerProfile();
        populatePlayerProfileFromGameCenter();
    }
    loadScrollItems();
    createAchievementsStats();
}

void AchievementsScreen::populateGameCenterFromPlayerProfile() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    for (const Row& row : kRows) {
        const std::string id = achievementIdentifier(row.achievement);
        const int own = profile.achievementProgess(id);
        // Works on the profile's cached copy and makes no call to the service here. Equal values
        // are left alone, so a repeated refresh records nothing new.
        if (profile.catchAchievementProgess(id) < own) profile.compeletedCatchAchievement(id, own);
    }
}

void AchievementsScreen::populatePlayerProfileFromGameCenter() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    for (const Row& row : kRows) {
        const std::string id = achievementIdentifier(row.achievement);
        const int reported = profile.catchAchievementProgess(id);
        if (profile.achievementProgess(id) < reported) profile.compeletedAchievement(id, reported);
    }
}

// Gives credit for play that predates the stored achievements. It does its work only while the
// profile says that this has not been done, and leaves achievements outside its table untouched.
void AchievementsScreen::saveOldAchievementsInPlayerProfile() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    if (profile.haveSavedOldAchievements()) return;
    profile.saveOldAchievements();

    const AchievementsManager& manager = AchievementsManager::sharedManager();
    const auto wonOnEasy = [&](const char* level) {
        // All or nothing: one win on Easy gives 100, and further wins add nothing. Only the Easy
        // count is consulted.
        return profile.completionCountForLevel(level, GamedDifficulty::Easy) > 0 ? 100 : 0;
    };
    const std::pair<Achievement, int> earned[] = {
        {Achievement::KrakenUp, profile.usedKrakenRelic() ? 100 : 0},
        {Achievement::MagicMan, manager.magicManPercentComplete()},
        {Achievement::PirateGraduate, wonOnEasy("level01.plist")},
        {Achievement::RazormouthPukefish, wonOnEasy("level04.plist")},
        {Achievement::DarkAdmiral, wonOnEasy("level12.plist")},
        {Achievement::SeaDog, static_cast<int>(profile.getHardLevelsCompleted() * kPercentPerHardLevel)},
        {Achievement::HeavyWeapons, manager.upgradeProgress()},
        {Achievement::PiratesLife, wonOnEasy("level02.plist")},
    };
    for (const auto& [achievement, percentage] : earned) {
        const std::string id = achievementIdentifier(achievement);
        // Progress is only ever raised here. A computed 30 does not replace a stored 50, and a
        // computed 0 is never recorded over a stored 0.
        if (percentage > profile.achievementProgess(id)) profile.compeletedAchievement(id, percentage);
    }
}

}  // namespace ombrelast
