/*
 * Runs the briefing from opening to battle. initWithMapName loads the animated menu, stores the
 * level's file name, from which titles, texts and the picture are later worked out, and sets a
 * starting difficulty. Taps arrive in onTouchUp and either change difficulty_, after which
 * buttons, anchors and texts are redrawn from it, or close the guide. Leaving for battle writes
 * the choice to the profile first, and reports it to the delegate once the closing animation is
 * over. The challenge travels as hard plus a flag in ChallengeManager.
 */
#include "Classes/Scenes/WorldMap/LevelGuideLayer.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Platform/UserTrackingManager.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"

namespace ombrelast {
namespace {

using DialogParts::scaled;

constexpr int kChallengeTitleZ = 100;
constexpr int kTopZ = 1000;
constexpr int kAnchorCount = 3;
constexpr Color3B kChallengeTitleColour{247, 219, 90};

// In units of the medium display class.
constexpr float kDescriptionWidth = 300;
constexpr float kChallengeTitleWidth = 210;
constexpr Point kChallengeTitleOffset{0, 90};

constexpr struct Choice {
    GamedDifficulty difficulty;
    const char* button;
    const char* tooltipKey;
    // Negative values lie below the button and values above 1 lie over it: -0.07 is just under the
    // lower edge, with the arrow on the tooltip's top, and 1.1 is just over the upper edge, with
    // the arrow at its bottom.
    float tooltipHeight;  // as a fraction of the button's
    TUTORIAL_BOX_ARROW_POS arrow;
} kChoices[] = {
    {GamedDifficulty::Easy, "difficulty_button_1", "TUTORIAL_BOX_DIFFICULTY_EASY", -0.07f, TUTORIAL_BOX_ARROW_POS::Top},
    {GamedDifficulty::Medium, "difficulty_button_2", "TUTORIAL_BOX_DIFFICULTY_MEDIUM", 1.1f,
     TUTORIAL_BOX_ARROW_POS::Bottom},
    {GamedDifficulty::Hard, "difficulty_button_3", "TUTORIAL_BOX_DIFFICULTY_HARD", -0.07f, TUTORIAL_BOX_ARROW_POS::Top},
    {GamedDifficulty::Challenge, "challenge_button", "TUTORIAL_BOX_DIFFICULTY_CHALLENGE", 1.14f,
     TUTORIAL_BOX_ARROW_POS::Bottom},
};

}  // namespace

bool LevelGuideLayer::initWithMapName(const std::string& levelFile, LevelGuideLayerDelegate* delegate) {
    if (!initWithSCMLXFile(Utils::configPath("Assets/Spriter/level_guide/level_guide.scmlx"))) return false;
    setisModal(true);
    delegate_ = delegate;
    levelFile_ = levelFile;
    runAnimation(getidleAnimation());

    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const GamedDifficulty last = profile.getDifficulty();
    // The profile's value is used if it lies between Easy and Hard in the enum's order; otherwise
    // the guide opens on Medium. This has to come before setMapDescription, which picks its text
    // by difficulty_.
    setDifficulty(last >= GamedDifficulty::Easy && last <= GamedDifficulty::Hard ? last : GamedDifficulty::Medium);
    setMapDescription();
    openFromRandomEdge();
    if (Configuration::boolForCategory("Tutorials", "Enabled") && !profile.hasSeenTutorial(Tutorial::Difficulties)) {
        showTooltips();
    }

    // Open once the level has been won on any of the three difficulties.
    const std::string level = Utils::lastPathCompoent(levelFile_);
    // Wins of the challenge itself are left out of the sum.
    long long wins = 0;
    for (const GamedDifficulty difficulty : {GamedDifficulty::Easy, GamedDifficulty::Medium, GamedDifficulty::Hard})
        wins += profile.completionCountForLevel(level, difficulty);
    SpriterAnimMenuItemToggle* challenge = buttonFor(GamedDifficulty::Challenge);
    // Turning touch off does more than block taps: setDifficulty skips buttons that are not
    // touchable, so "disabled" is not overwritten by "on" or "off" when the player picks another
    // difficulty.
    if (challenge && wins < 1) {
        challenge->settouchable(false);
        challenge->setToggleState("disabled");
    }
    return true;
}

// Reads the two digits that stand eight characters before the end of the name. "level07.plist" has
// 13 characters, so the digits start at index 5 and give 7. A name shorter than eight characters
// gives 0. Names must therefore keep two digits and the ".plist" ending, since the texts and the
// picture hang on this number.
int LevelGuideLayer::mapNumber() const {
    constexpr size_t kTail = std::string_view("07.plist").size();
    return levelFile_.size() < kTail ? 0 : parseInt(levelFile_.substr(levelFile_.size() - kTail, 2));
}

std::string LevelGuideLayer::mapImageFile() const {
    // The number is padded to two digits, so map 7 asks for "level07_preview.png".
    return Utils::getResourceImageByResolutionDisplay(format("level%02d_preview.png", mapNumber()));
}

// The difficulty must have a row in kChoices, because the search result is used without comparing
// it with the end.
SpriterAnimMenuItemToggle* LevelGuideLayer::buttonFor(GamedDifficulty difficulty) const {
    return getObjectWithId<SpriterAnimMenuItemToggle>(
        std::ranges::find(kChoices, difficulty, &Choice::difficulty)->button);
}

bool LevelGuideLayer::isChallengeDone() const {
    return PlayerProfile::sharedInstance().completionCountForLevel(Utils::lastPathCompoent(levelFile_),
                                                                   GamedDifficulty::Challenge) > 0;
}

// Goes through all four buttons, so that the one chosen before goes out as the new one lights up.
// The tracking manager is given the same value, also when the guide sets its starting difficulty.
void LevelGuideLayer::setDifficulty(GamedDifficulty difficulty) {
    UserTrackingManager::sharedManager().selectedDifficulty = difficulty_ = difficulty;
    for (const Choice& choice : kChoices) {
        SpriterAnimMenuItemToggle* button = buttonFor(choice.difficulty);
        if (!button) continue;
        const bool chosen = choice.difficulty == difficulty;
        // A challenge already won has its own pair of states, and is tested first so that it keeps
        // its completed look whether chosen or not.
        if (choice.difficulty == GamedDifficulty::Challenge && isChallengeDone()) {
            button->setToggleState(chosen ? "completed_selected" : "completed");
        } else if (button->gettouchable()) {
            button->setToggleState(chosen ? "on" : "off");
        }
    }
    showAnchors(difficulty);
}

void LevelGuideLayer::showAnchors(GamedDifficulty difficulty) {
    for (int number = 1; number <= kAnchorCount; ++number) {
        auto* anchor = getObjectWithId<SpriterAnimMenuItemToggle>(format("anchor_%d", number));
        if (!anchor) continue;
        // Compares the anchor's number with the enum's numeric value: a difficulty of value 2
        // lights anchors 1 and 2 and leaves 3 dark. Renumbering the enum would change what is lit.
        anchor->setToggleState(number <= static_cast<int>(difficulty) ? "on" : "off");
        anchor->settouchable(false);
    }
}

// Switches between the map's text and the challenge's. The heading exists only during the
// challenge, and challengeTitle_ doubles as the record of which of the two is on show.
void LevelGuideLayer::setMapDescription() {
    auto* description = getObjectWithId<SpriterAnimBMFontLabel>("description");
    if (!description || !description->getlabel()) return;
    description->getlabel()->setWidth(kDescriptionWidth * typeDevice());
    if (difficulty_ != GamedDifficulty::Challenge) {
        // The field is emptied as the heading goes; if it kept its value, the next choice of the
        // challenge would take the early return below and show no heading.
        removeChild(std::exchange(challengeTitle_, nullptr));
        return description->setLabelText(localized(format("MAP_DESCRIPTION_LEVEL%02d", mapNumber())));
    }
    if (challengeTitle_) return;  // the challenge is shown already
    challengeTitle_ = &DialogParts::addLabel(
        *this, localized(format("CHALLANGE_TITLE_LEVEL%02d", mapNumber())), Fonts::tutorialHeading_Font(),
        description->getPosition() + scaled(kChallengeTitleOffset), kChallengeTitleWidth, TextAlignment::Center);
    challengeTitle_->setColor(kChallengeTitleColour);
    challengeTitle_->setZOrder(kChallengeTitleZ);
    description->setLabelText(localized(format("CHALLANGE_DESCRIPTION_LEVEL%02d", mapNumber())));
}

// Filling tooltips_ also tells difficultyChosen that the tutorial is on show.
void LevelGuideLayer::showTooltips() {
    for (const Choice& choice : kChoices) {
        const Point point = Utils::getAnchoredPosition(buttonFor(choice.difficulty), {0.5f, choice.tooltipHeight});
        tooltips_.push_back(Shared::createTooltip(localized(choice.tooltipKey), point, choice.arrow));
        addChild(tooltips_.back(), kTopZ);
    }
}

void LevelGuideLayer::animationStarted() {
    if (Node* badge = getObjectWithId("level_name")) {
        if (const auto title =
                CurvedText::curvedTextWithBadge(*badge, localized(format("MAP_NAME_LEVEL%02d", mapNumber())))) {
            title->setPosition(title->getPosition() + scaled({10, 0}));
            badge->addChild(title, kTopZ);
        }
    }
    auto* battle = getObjectWithId<SpriterAnimMenuItem>("battle_button");
    if (!battle) return;
    battle->setMenuItemLabel(localized("LEVEL_GUIDE_BATTLE"));
    if (LabelBMFont* label = battle->getlabelNormal()) {
        label->setRotation(2);
        label->setPosition(label->getPosition() - scaled({4, 0}));
    }
}

// The picture is not part of the loaded menu, so it is hung into its holder after the base class
// has brought the objects up to date.
void LevelGuideLayer::resync() {
    SpriterAnimMenu::resync();
    showMapPreview();
}

void LevelGuideLayer::showMapPreview() {
    Node* holder = getObjectWithId("level_image");
    // Cheap to call repeatedly: it returns while the picture still sits in the current holder, and
    // loads again if the holder is now another node.
    if (!holder || (preview_ && preview_->getParent() == holder)) return;
    // Reading the picture takes time, which must not make the guide jump.
    Director::shared().setNextDeltaTimeZero(true);
    preview_ = Sprite::create(mapImageFile());
    if (!preview_) return;
    preview_->setPosition(holder->getContentSize().center());
    holder->addChild(preview_, kTopZ);
}

void LevelGuideLayer::cleanup() {
    // Each map has its own preview, so the picture is taken out of the texture cache when the
    // guide goes, or previews would pile up there.
    if (preview_) TextureCache::shared().removeTexture(preview_->getTexture());
    SpriterAnimMenu::cleanup();
}

void LevelGuideLayer::onTouchUp(SpriterAnimMenuItem& item, Point) {
    const std::string& name = item.getname();
    if (name == "battle_button") return battleChosen();
    if (name == "dismiss_button") {
        // Here the delegate hears at once, while the guide is still moving out; for a battle it
        // hears after the closing.
        closeThen(removeSelf());
        if (delegate_) delegate_->levelGuideLayerCloseButtonPressed(*this);
        return;
    }
    for (const Choice& choice : kChoices) {
        if (name == choice.button) difficultyChosen(choice.difficulty);
    }
}

void LevelGuideLayer::difficultyChosen(GamedDifficulty difficulty) {
    SoundManager::playClick();
    if (!tooltips_.empty()) PlayerProfile::sharedInstance().tutorialSeen(Tutorial::Difficulties);
    // The list is emptied while its old contents are hidden, so later choices neither hide the
    // tooltips twice nor mark the tutorial again.
    for (Node* tooltip : std::exchange(tooltips_, {})) Shared::hideTooltip(tooltip);
    // The order matters: setMapDescription reads the difficulty_ that setDifficulty stores.
    setDifficulty(difficulty);
    setMapDescription();
}

// The profile receives Hard for a challenge, so the next guide opens on Hard. Whether it was a
// challenge is noted before closing and carried into the action that runs at the end.
void LevelGuideLayer::battleChosen() {
    const bool challenge = difficulty_ == GamedDifficulty::Challenge;
    PlayerProfile::sharedInstance().setDifficulty(challenge ? GamedDifficulty::Hard : difficulty_);
    closeThen(sequence(delay(0.01f), call([this, challenge] {
                           challenge ? levelGuideLayerBattleButtonPressedWithDifficultHard()
                                     : levelGuideLayerBattleButtonPressed();
                       })));
}

void LevelGuideLayer::closeThen(Action* action) {
    closeToRandomEdgeWithEndAction(action);
    SoundManager::playClick();
    // Without this a second tap during the closing animation could start another battle or
    // closing.
    setisTouchEnabled(false);
}

void LevelGuideLayer::levelGuideLayerBattleButtonPressed() {
    if (delegate_) delegate_->levelGuideLayerBattleButtonPressed(*this, levelFile_, difficulty_);
    // The flag lives in a shared manager and outlasts this guide, so an ordinary battle has to
    // clear what an earlier challenge set.
    ChallengeManager::sharedInstance().setActive(false);
}

void LevelGuideLayer::levelGuideLayerBattleButtonPressedWithDifficultHard() {
    if (delegate_) delegate_->levelGuideLayerBattleButtonPressed(*this, levelFile_, GamedDifficulty::Hard);
    // The delegate is given Hard in both cases; this flag is what tells a challenge from an
    // ordinary hard battle.
    ChallengeManager::sharedInstance().setActive(true);
}

}  // namespace ombrelast
