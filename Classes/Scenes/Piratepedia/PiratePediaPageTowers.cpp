/*
 * Lays out tower buttons, a column for each kind and a row for each level, and shows a living
 * tower with its numbers for the one pressed. A press goes through its column's action to
 * columnSelected, which makes a new tower, and on to towerSelected, which raises it to the level
 * of the row and fills the details from the tower's property list. Row, button tag and index into
 * the lists are one number, which is the level less one. The plates are built before the default
 * button is activated, because that already writes to them.
 */
#include "Classes/Scenes/Piratepedia/PiratePediaPageTowers.h"

#include "Classes/Application/GameApplication.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/Menus/TowerDescription.h"
#include "Classes/Scenes/Piratepedia/PiratePediaLayer.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

// Ties a column of the grid to the class it shows and to the method its buttons call.
struct Column {
    const char* className;
    void (PiratePediaPageTowers::*action)(MenuItem&);
};

// The order counts in two more places: the position is part of the icon names, such as
// "icon_tower_0.1.png", and the four selection methods fetch their class by index. Moving an entry
// means changing those too.
constexpr std::array kColumns{
    Column{"CannonTower", &PiratePediaPageTowers::cannonTowerSelected},
    Column{"GrapeTower", &PiratePediaPageTowers::grapeTowerSelected},
    Column{"ChemTower", &PiratePediaPageTowers::chemTowerSelected},
    Column{"VoodooTower", &PiratePediaPageTowers::voodooTowerSelected},
};
constexpr const char* kBlankFrame = "icon_blank.png";
/// Counted from 0, as the buttons' tags are.
constexpr int kFirstSpecialisedIndex = Tower::kFirstSpecialization - 1;
/// The longest shot interval of each class but the last, in seconds.
constexpr std::array kCoolDownLimits{1.2f, 1.6f, 2.9f, 4.5f};

constexpr int kGridStep = 90;
/// Sets the specialisations apart from the three common levels.
constexpr int kSpecializationGap = 30;
constexpr float kStatWidth = 92;
constexpr float kCoolDownWidth = 118;
constexpr float kSpecialsWidth = 335;

}  // namespace

void PiratePediaPageTowers::initWithPiratePediaLayer(PiratePediaLayer& book) {
    PiratePediaPage::initWithPiratePediaLayer(book);
    addHeader("header_towers.png", {-196, 290});
    detailKind_ = &addInkLabel(*detailPage_, "", {0, 20});
    detailKind_->setAnchorPoint({0.5f, 1});
    detailKind_->setColor(TowerDescription::kKindInk);
    addTowerButtons();
    addStats();
    // Runs the button's callback as a press would, so the page opens with an entry shown. It stays
    // hidden if no tower is allowed yet.
    if (defaultButton_) defaultButton_->activate();
    // Set only after the default choice, so that it counts from the player's own first press.
    sfxSoundEnabled_ = true;
}

Value PiratePediaPageTowers::towerLimits() {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const GameApplication::LevelTable& levels = GameApplication::sharedApplication().getmapFilenames();
    // Searches from the end of the table for the last unlocked level, whose tower limits decide
    // what the page reveals.
    auto level = std::find_if(levels.rbegin(), levels.rend(),
                              [&](const auto& entry) { return profile.levelUnlocked(entry.second); });
    // On a reverse iterator this steps back to the level before. If the fifth level is unlocked
    // but not yet played, the fourth one's limits hold. If that leads past the first level, the
    // answer is an empty value.
    if (level != levels.rend() && !profile.hasPlayedLevel(level->second)) ++level;
    return level == levels.rend() ? Value() : loadPropertyList(level->second)["MaxTowerLevels"];
}

void PiratePediaPageTowers::addTowerButtons() {
    const Value limits = towerLimits();
    const Point origin = Utils::anchoredPosition(piratePedia_->getBackground(), {0, 0.5f});
    for (int column = 0; column < std::ssize(kColumns); ++column) {
        const Column& kind = kColumns[column];
        for (int row = 0; row < Tower::kMaxLevel; ++row) {
            const int level = row + 1;
            const int gap = level >= Tower::kFirstSpecialization ? kSpecializationGap : 0;
            // Columns go right and rows go down in steps of 90. Column 1, row 2 is at 260 and 20
            // from the left middle of the book, and a specialisation sits another 30 lower.
            const Point place = origin + scaled({170 + column * kGridStep, 200 - row * kGridStep - gap});
            // A level that is not allowed keeps its place in the grid as a blank that cannot be
            // pressed.
            if (!limits[kind.className][format("Level%d", level)].asBool()) {
                const auto blank = MenuItemImage::create(kBlankFrame, kBlankFrame);
                blank->setPosition(place);
                blank->setEnabled(false);
                menu_->addChild(blank, 0, row);
                continue;
            }
            // The lambda may keep a reference to the column, because kColumns lasts as long as the
            // program.
            MenuItem& button = addIconButton(format("icon_tower_%d.%d.png", column, level), place, row,
                                             [this, &kind](MenuItem& sender) { (this->*kind.action)(sender); });
            // The grid is filled column by column, so this is the lowest allowed level of the
            // leftmost kind that has one.
            if (!defaultButton_) defaultButton_ = &button;
        }
    }
}

void PiratePediaPageTowers::addStats() {
    statPowerLabel_ = &addStat("stat_icon_power.png", {-100, -100}, {0.65f, 0.45f});
    statCooldownLabel_ = &addStat("stat_icon_cooldown.png", {80, -100}, {0.5f, 0.45f});
    statAccuracyLabel_ = &addStat("stat_icon_accuracy.png", {-100, -150}, {0.65f, 0.45f});
    statPowerSprite_ = statPowerLabel_->getParent();
    statCooldownSprite_ = statCooldownLabel_->getParent();
    statAccuracySprite_ = statAccuracyLabel_->getParent();
    specialHeadingLabel_ = &addInkLabel(*detailPage_, localized("PIRATE_PEDIA_TOWER_SPECIALS"), {-162, -200});
    specialHeadingLabel_->setAnchorPoint({0, 0.5f});
    special1Label_ = &addInkLabel(*detailPage_, "", {-162, -230});
    special1Label_->setAnchorPoint({0, 0.5f});
}

void PiratePediaPageTowers::cannonTowerSelected(MenuItem& sender) {
    columnSelected(kColumns[0].className, sender);
}

void PiratePediaPageTowers::grapeTowerSelected(MenuItem& sender) {
    columnSelected(kColumns[1].className, sender);
}

void PiratePediaPageTowers::chemTowerSelected(MenuItem& sender) {
    columnSelected(kColumns[2].className, sender);
}

void PiratePediaPageTowers::voodooTowerSelected(MenuItem& sender) {
    columnSelected(kColumns[3].className, sender);
}

void PiratePediaPageTowers::columnSelected(const std::string& className, const MenuItem& sender) {
    // Every press starts with a new tower, even within a column, because upgradeTowerTo only leads
    // upwards and could not go back to a lower row.
    if (tower_) tower_->removeFromParent();
    tower_ = Tower::createTowerWithName(className, true);
    towerSelected(sender, sfxSoundEnabled_);
}

// A preview neither pays nor tells the level scene, and an upgrade of it starts no update.
void PiratePediaPageTowers::upgradeTowerTo(int levelIndex) {
    // Up to the last common level, one at a time, as in a battle.
    for (int level = tower_->level(); level <= levelIndex && level < kFirstSpecialisedIndex; ++level)
        tower_->innerUpgradeToLevel(tower_->level() + 1, false);
    // Either specialisation follows the last common level.
    if (levelIndex >= kFirstSpecialisedIndex) tower_->innerUpgradeToLevel(levelIndex + 1, false);
}

void PiratePediaPageTowers::towerSelected(const MenuItem& sender, bool playSound) {
    if (!tower_) return;
    const int levelIndex = sender.getTag();
    // If a tower starts at level 1 and specialisations at level 4, index 2 takes it through levels
    // 2 and 3, and index 4 takes it through 2 and 3 and then straight to 5.
    upgradeTowerTo(levelIndex);
    if (playSound) {
        SoundManager::playClick();
        if (const std::string sound = tower_->towerBuiltSound(); !sound.empty())
            SoundManager::playEffect(sound, SOUND_FX_GROUP::Sparse, "PiratePedia");
    }

    const Value root = Tower::readRootDictionary(tower_->getClassName());
    markSelected(sender);
    const Value& keys = root["LocalizedKeys"][levelIndex];
    if (const Value& name = keys["towerName"]; !name.isNull()) detailHeader_->setString(localized(name.asString()));
    if (const Value& text = keys["description"]; !text.isNull()) detailText_->setString(localized(text.asString()));
    detailKind_->setString(TowerDescription::kindNameWithDictionary(root, levelIndex));
    const bool withKind = !detailKind_->getString().empty();
    detailKind_->setVisible(withKind);
    // The description moves up into the place of the kind when there is none. At a device scale of
    // 1, a kind 24 high puts the description at -4, and without one it starts at 20.
    detailText_->setPositionY(detailKind_->getPositionY() - (withKind ? detailKind_->getContentSize().height : 0));
    showPreview(*tower_, tower_->piratePediaOffset());

    if (const Value& damage = root["Attributes"][levelIndex]["Damage"]; !damage.isNull())
        setFittedText(*statPowerLabel_, damage.asString(), kStatWidth);
    setFittedText(*statAccuracyLabel_, TowerDescription::calculateAverageRangeWithDictionary(root, levelIndex),
                  kStatWidth);
    setFittedText(*statCooldownLabel_, calculateCoolDown(root, levelIndex), kCoolDownWidth);
    showSpecials(levelIndex);
}

void PiratePediaPageTowers::showSpecials(int levelIndex) {
    const TowerPowers& powers = tower_->getPowers();
    // The line below names two powers, so a specialisation with fewer shows neither the heading
    // nor the names.
    const bool specialised = levelIndex >= kFirstSpecialisedIndex && powers.size() >= 2;
    specialHeadingLabel_->setVisible(specialised);
    special1Label_->setVisible(specialised);
    if (!specialised) return;
    const auto nameOf = [](const TowerPower& power) {
        return localized(power.rootDictionary()["LocalizedKeys"][0]["towerName"].asString());
    };
    setFittedText(*special1Label_, format("%s & %s", nameOf(*powers[0]).c_str(), nameOf(*powers[1]).c_str()),
                  kSpecialsWidth);
}

std::string PiratePediaPageTowers::calculateCoolDown(const Value& tower, int levelIndex) {
    const Value& interval = tower["Attributes"][levelIndex]["ShotInterval"];
    // A limit belongs to the class it closes: 1.2 seconds gives class 1, 1.3 gives 2 and 5 gives
    // 5. A tower without an interval is put into the last class as well.
    const auto limit =
        interval.isNull() ? kCoolDownLimits.end() : std::ranges::lower_bound(kCoolDownLimits, interval.asFloat());
    return localized("PIRATE_PEDIA_TOWER_COOLDOWN_" + std::to_string(limit - kCoolDownLimits.begin() + 1));
}

}  // namespace ombrelast
