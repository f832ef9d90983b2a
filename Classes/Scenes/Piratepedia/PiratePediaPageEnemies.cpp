/*
 * Offers enemies as buttons and shows a living one, with its numbers put into words, for the
 * button that is pressed. Opening a page raises the enemies' preview flag, builds the plates and
 * arrows and maps numbers to class names, and only then lets the subclass add its entries, since
 * the first enemy already met is chosen while they are being added. A choice runs through
 * enemySelected, which has createEnemy replace and pose the preview and then fills the labels. One
 * number serves as button tag, as key of enemyTypes_ and as the selection.
 */
#include "Classes/Scenes/Piratepedia/PiratePediaPageEnemies.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Enemies/AdmiralEnemy.h"
#include "Classes/Model/Enemies/GhostShipEnemy.h"
#include "Classes/Model/Enemies/LittleFishyEnemy.h"
#include "Classes/Model/Enemies/MarauderEnemy.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/Piratepedia/PiratePediaEnemyPages.h"
#include "Classes/Scenes/Piratepedia/PiratePediaLayer.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr float kHeaderX = -196;
constexpr float kFooterY = -230;
constexpr float kGridStep = 90;
constexpr float kStatWidth = 108;
constexpr Color3B kCurrentDotColour{238, 229, 212};

/// "enemy_type07": the length of such a sheet name, and where its number starts.
constexpr size_t kNumberedNameLength = 12;
constexpr size_t kNumberIndex = 10;

/// The most armour of the light and of the medium class, of either kind.
constexpr std::pair kArmourLimits{10.f, 20.f};
constexpr std::pair kMagicArmourLimits{20.f, 34.f};
/// The fastest of the slow and of the medium class, in points a second at a device scale of 1.
constexpr std::array kSpeedLimits{22.f, 39.f};

constexpr int kRageLoopTag = 1;
constexpr float kMoodSeconds = 1;

/// The text of the first class, counted from 1, whose limit the value does not exceed.
std::string classText(const std::string& keyPrefix, float value, std::span<const float> limits) {
    // lower_bound finds the first limit that is not below the value, so a limit belongs to the
    // class it closes. With the limits 22 and 39, a speed of 22 gives class 1, 30 gives 2 and 40
    // gives 3.
    return localized(keyPrefix + std::to_string(std::ranges::lower_bound(limits, value) - limits.begin() + 1));
}

/// No armour at all is the first class; any other value, one below zero too, goes by the limits of the three others.
std::string armourText(float value, std::pair<float, float> limits) {
    // With the limits 10 and 20, a value of 0 gives level 1, 10 gives 2, 20 gives 3 and 20.5 gives
    // 4. The test for zero comes first because zero would also pass the test for level 2.
    const int level = value == 0 ? 1 : value <= limits.first ? 2 : value <= limits.second ? 3 : 4;
    return localized("PIRATE_PEDIA_ENEMY_ARMOUR_" + std::to_string(level));
}

}  // namespace

void PiratePediaPageEnemies::initWithPiratePediaLayer(PiratePediaLayer& book) {
    PiratePediaPage::initWithPiratePediaLayer(book);
    Enemy::setPiratePediaActive(true);
    addHeader("header_enemies.png", {kHeaderX, 290});
    addStats();
    addPageTurning();
    readEnemyTypes();
    addEntries();
}

int PiratePediaPageEnemies::pageNumber() const {
    verify(false, "Override this");
    return -1;
}

void PiratePediaPageEnemies::addStats() {
    statHealthLabel_ = &addStat("stat_icon_health.png", {-100, -100}, {0.6f, 0.45f});
    statSpeedLabel_ = &addStat("stat_icon_speed.png", {80, -100}, {0.6f, 0.45f});
    statDefense1Label_ = &addStat("stat_icon_defense_a.png", {-100, -150}, {0.6f, 0.45f});
    statDefense2Label_ = &addStat("stat_icon_defense_b.png", {80, -150}, {0.6f, 0.4f});
    statPowerLabel_ = &addStat("stat_icon_strength.png", {0, -200}, {0.6f, 0.35f});
    // addStat answers the label only; the plate is its parent.
    statHealthSprite_ = statHealthLabel_->getParent();
    statSpeedSprite_ = statSpeedLabel_->getParent();
    statDefense1Sprite_ = statDefense1Label_->getParent();
    statDefense2Sprite_ = statDefense2Label_->getParent();
    statPowerSprite_ = statPowerLabel_->getParent();
}

// Turning pages

void PiratePediaPageEnemies::addPageTurning() {
    // The first page gets only the arrow forwards, the last only the one backwards, and the two
    // between them get both. The button that is not made stays null.
    if (pageNumber() < kPageCount - 1) nextPageButton_ = addArrow(1, [this] { nextPressed(); });
    if (pageNumber() > 0) previousPageButton_ = addArrow(-1, [this] { previousPressed(); });
    for (int page = 0; page < kPageCount; ++page) {
        // Subtracting 1.5 centres the four dots under the header: they stand 60 and 20 to its left
        // and 20 and 60 to its right.
        addPicture(*this, "dot-indicator.png", scaled({kHeaderX + (page - 1.5f) * 40, kFooterY}))
            .setColor(page == pageNumber() ? kCurrentDotColour : kInkColour);
    }
}

Ref<MenuItem> PiratePediaPageEnemies::addArrow(int direction, MenuCallback callback) {
    const auto arrow = MenuItemImage::create("arrow_next.png", "arrow_next.png", std::move(callback));
    Utils::increaseHitAreaSize(arrow, 100);
    // A scale of -1 mirrors the one arrow picture for the way back. The direction also picks the
    // side: 150 to the right of the header's middle or 150 to the left.
    arrow->setScaleX(direction);
    arrow->setPosition(scaled({kHeaderX + direction * 150, kFooterY}));
    menu_->addChild(arrow);
    return arrow;
}

void PiratePediaPageEnemies::openPage(int index) {
    PiratePediaLayer::playPageSound();
    // The layer lets go of this page during the call, so each case returns at once and touches no
    // member afterwards. An index outside 0 to 3 opens nothing, and the arrows never ask for one.
    // A further page needs a case here as well as a higher kPageCount.
    switch (index) {
        case 0: return piratePedia_->openPage(make<PiratePediaPageEnemies1>());
        case 1: return piratePedia_->openPage(make<PiratePediaPageEnemies2>());
        case 2: return piratePedia_->openPage(make<PiratePediaPageEnemies3>());
        case 3: return piratePedia_->openPage(make<PiratePediaPageEnemies4>());
    }
}

// The buttons

void PiratePediaPageEnemies::readEnemyTypes() {
    // The bosses are entered by hand under negative numbers. The golem is a form of the admiral
    // and shares his class, so wherever the two differ the code compares the number and not the
    // class.
    enemyTypes_ = {{kLittleFishy, "LittleFishyEnemy"},
                   {kWitchDoctor, "WitchDoctorEnemy"},
                   {kAdmiral, "AdmiralEnemy"},
                   {kGolem, "AdmiralEnemy"}};
    const std::string folder = Utils::getPathStoreGame("Plists/General_Plists/Enemies");
    for (const std::string& file : Utils::getFileOfType(folder, "plist")) {
        if (file.starts_with("HeroPlane")) continue;
        const std::string className = Utils::stringByDeletingPathExtension(file);
        const std::string sheet = Enemy::propertiesWithClassName(className)["EnemyBasename"].asString();
        // Only names of exactly this length carry a number: "enemy_type07" yields "07" and so 7.
        // Numbers that are not above zero are refused, which keeps a sheet from replacing a boss.
        // If two files name the same sheet, the one read later wins.
        if (sheet.size() != kNumberedNameLength) continue;
        if (const int number = parseInt(sheet.substr(kNumberIndex)); number > 0) enemyTypes_[number] = className;
    }
}

std::string PiratePediaPageEnemies::getEnemyName(int number) const {
    const auto found = enemyTypes_.find(number);
    return found == enemyTypes_.end() ? std::string() : found->second;
}

bool PiratePediaPageEnemies::hasMet(int number) const {
    // The profile is asked by class name, so the admiral and the golem count as met together.
    return PlayerProfile::sharedInstance().hasEncounteredEnemyType(getEnemyName(number));
}

void PiratePediaPageEnemies::addHeading(const char* textKey, float y) {
    addInkLabel(*this, localized(textKey), {kHeaderX, y});
}

void PiratePediaPageEnemies::addEnemyRow(int first, int last, float column, float y) {
    // The column may be a fraction, to centre a short row. Numbers 5 to 7 from column 0.5 stand at
    // 45, 135 and 225 before scaling.
    for (int number = first; number <= last; ++number)
        addEnemyButton(number, scaled({(column + number - first) * kGridStep, y}));
}

void PiratePediaPageEnemies::addEnemyButton(int number, Point offset) {
    const bool met = hasMet(number);
    const Point origin = Utils::anchoredPosition(piratePedia_->getBackground(), {0.17f, 0.5f});
    const std::string frame = met ? format("icon_enemy_%02d.png", number) : "icon_blank.png";
    // The button is made without a callback because offerButton sets it, as it does for any button
    // handed to it.
    offerButton(addIconButton(frame, origin + offset, number, {}), met);
}

void PiratePediaPageEnemies::offerButton(MenuItem& button, bool met) {
    button.setCallback([this](MenuItem& sender) { enemySelected(sender); });
    button.setEnabled(met);
    // Only the first button of a met enemy gets past this line. The order in which a subclass adds
    // its entries therefore decides what the page shows on opening.
    if (!met || defaultButton_) return;
    defaultButton_ = &button;
    // Chosen without the click, since nobody has pressed anything yet.
    enemySelected(button, false);
}

// The chosen enemy

void PiratePediaPageEnemies::enemySelected(const MenuItem& sender, bool playSound) {
    if (playSound) SoundManager::playClick();
    // A second press on the same button is heard but does not restart the preview. At first the
    // selection is empty and equals no tag, so the first choice always goes through.
    if (selectedEnemy_ == sender.getTag()) return;
    selectedEnemy_ = sender.getTag();
    createEnemy();
    // No enemy may come of the name, and everything below reads from it.
    if (!enemy_) return;
    markSelected(sender);

    // By class name the golem would get the admiral's texts.
    const std::string key = selectedEnemy_ == kGolem ? "GolemEnemy" : enemy_->getClassName();
    detailHeader_->setString(localized(key + "_NAME"));
    detailText_->setString(localized(key + "_DESC"));
    setFittedText(*statHealthLabel_, format("%0.f", enemy_->getMaxHP()), kStatWidth);
    setFittedText(*statSpeedLabel_, calculateSpeed(*enemy_), kStatWidth);
    setFittedText(*statDefense1Label_, calculateArmour(*enemy_), kStatWidth);
    setFittedText(*statDefense2Label_, calculateMagicArmour(*enemy_), kStatWidth);
    setFittedText(*statPowerLabel_, std::to_string(enemy_->strength()), kStatWidth);
}

std::string PiratePediaPageEnemies::calculateSpeed(const Enemy& enemy) {
    // Speeds are in points of the device while the limits are for a scale of 1. At a device scale
    // of 2, a speed of 60 counts as 30 and falls into class 2.
    return classText("PIRATE_PEDIA_ENEMY_SPEED_", enemy.speed() / typeDevice(), kSpeedLimits);
}

std::string PiratePediaPageEnemies::calculateArmour(const Enemy& enemy) {
    return armourText(enemy.getArmour(), kArmourLimits);
}

std::string PiratePediaPageEnemies::calculateMagicArmour(const Enemy& enemy) {
    return armourText(enemy.getMagicArmour(), kMagicArmourLimits);
}

Ref<Enemy> PiratePediaPageEnemies::getEnemyTypeForId(int number) const {
    return ManageObjectName::newEnemyWithName(getEnemyName(number));
}

void PiratePediaPageEnemies::removeEnemy() {
    // A waiting step of the loop holds a bare pointer to the marauder, so the loop has to stop
    // before the marauder is removed.
    stopActionByTag(kRageLoopTag);
    if (enemy_) enemy_->removeFromParent();
    // What it has put beside itself, such as the rising golem.
    detailImage_->removeAllChildren();
}

void PiratePediaPageEnemies::createEnemy() {
    removeEnemy();
    // The selection has to be set by now; enemySelected does that before it calls.
    enemy_ = getEnemyTypeForId(*selectedEnemy_);
    if (!enemy_) return;
    enemy_->setUpdateZOrder(false);
    showPreview(*enemy_, selectedEnemy_ == kGolem ? scaled({15, 0}) : enemy_->piratePediaOffset());
    // The ghost ship poses by itself.
    if (!as<GhostShipEnemy>(enemy_)) poseEnemy();
}

void PiratePediaPageEnemies::poseEnemy() {
    enemy_->updateOrientation(SpriteOrientation::Right, true);
    auto* admiral = as<AdmiralEnemy>(enemy_);
    if (admiral && selectedEnemy_ == kGolem) admiral->transformToGolem();
    if (auto* fish = as<LittleFishyEnemy>(enemy_)) {
        fish->transformToStageTwoWithSound(false);
        // Until its next step it still shows the harmless fish.
        fish->setVisible(false);
        // The action runs on the fish itself and ends with it, so the captured pointer does not
        // outlive it.
        fish->runAction(sequence(delay(0), call([fish] { fish->setVisible(true); })));
    }
    enemy_->forceUpdateOrientationAnimation();
    if (selectedEnemy_ == kWitchDoctor) enemy_->removeShadow();
    // Applies to the golem too, as it is still an AdmiralEnemy.
    if (admiral) admiral->removeCannonSide();
    // The marauder is calm for a second, angry for a second, and then createEnemy puts a fresh
    // calm one in its place, whose pose starts the next round. The action runs on the page because
    // the marauder does not survive its own round. Going through createEnemy and not enemySelected
    // leaves the mark and the labels alone.
    if (auto* marauder = as<MarauderEnemy>(enemy_)) {
        runAction(tagged(kRageLoopTag, sequence(delay(kMoodSeconds), call([marauder] { marauder->getAngry(); }),
                                                delay(kMoodSeconds), call([this] { createEnemy(); }))));
    }
}

}  // namespace ombrelast
