/*
 * Builds the tutorial cards and starts what follows them. `create` picks a class by id, and the
 * card then sets itself up; a failure there gives no card at all. Two cards are laid out by hand,
 * while the information cards draw their picture, text keys, layout and guide from one table.
 * Closing an information card looks its row up again and runs the guide named there. The tips card
 * leads on to the towers card by itself, and passes over its own delegate when it does.
 */
#include "Classes/Scenes/InGameScene/Tutorials/TutorialCards.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Tutorials/GuidedSteps.h"

namespace ombrelast {
namespace {

using DialogParts::scaled;

// The middle of the lower edge: a text anchored here grows upwards as it gets longer.
constexpr Point kStanding{0.5f, 0};

/// Where an information card has its text.
enum class Layout {
    UnderHeading,
    WithCaptions,  // and one caption under each of two scenes
    ShiftedRight,
    ShiftedLeft,
    Centred,
    AtBottom,
    AtBottomLeftAligned,
    TwoTowers,  // a text at the upper left and another at the lower right
};

// `key("TOWERS_", "GUNNER")` gives TUTORIAL_DIALOG_TOWERS_GUNNER.
std::string key(std::string_view name, std::string_view ending = {}) {
    return "TUTORIAL_DIALOG_" + std::string(name) + std::string(ending);
}

}  // namespace

Ref<TutorialDialog> TutorialDialog::create(int id, TutorialDialogDelegate* delegate) {
    // The bounds are the first and last id that may have a card, so an id added outside them needs
    // this line changed as well.
    if (id < Tutorial::Tips || id > Tutorial::DeathTower) return nullptr;
    Ref<TutorialDialog> card;
    switch (id) {
        case Tutorial::Tips: card = make<TutorialDialog_Tips>(); break;
        case Tutorial::Towers: card = make<TutorialDialog_Towers>(); break;
        case Tutorial::AcesUnlocked: card = make<TutorialDialog_AcesUnlocked>(); break;
        // The other ids share one class, which finds its content by id. An id without a row in the
        // table fails in `initWithDelegate`, and null is returned.
        default: card = make<TutorialInfoDialog>(static_cast<Tutorial::Id>(id));
    }
    return card->initWithDelegate(delegate) ? card : nullptr;
}

bool TutorialDialog_Tips::initWithDelegate(TutorialDialogDelegate* delegate) {
    if (!initWithPicture(delegate, 1, "tutorial_001.png", localized("TUTORIAL_DIALOG_TIPS_HEADING"))) return false;
    // The four texts are placed from the centre of the picture, each beside the part of it that it
    // explains, so they depend on this very picture.
    const Point centre = pictureSize().center();
    addText("TUTORIAL_DIALOG_TIPS_HIRE", centre + scaled({-104, 140}), 170);
    addText("TUTORIAL_DIALOG_TIPS_SHIP", centre + scaled({207, 72}), 170);
    addText("TUTORIAL_DIALOG_TIPS_CASH", centre + scaled({-163, -22}), 160);
    addText("TUTORIAL_DIALOG_TIPS_TOWERS", centre + scaled({123, -148}), 170);
    addButton("button_sml.png", "TUTORIAL_DIALOG_TIPS_NEXT", 200, [this] { nextPressed(); });
    addDismissButton("button_sml.png", "TUTORIAL_DIALOG_TIPS_SKIP", -200);
    return true;
}

void TutorialDialog_Tips::nextPressed() {
    SoundManager::playClick();
    // Disabled at once, so that a second tap during the delay cannot open the next card twice.
    getMenu()->setEnabled(false);
    // The wait shrinks as the device scale grows: 0.2 seconds at a scale of 1, and 0.1 at 2.
    runAction(sequence(delay(0.2f / typeDevice()), call([this] {
                           // The level is told when the next card closes, and stays dark until then.
                           forgetDelegate();
                           fadeOut();
                           if (MapScene* scene = GameLogic::sharedLogic().getMapScene())
                               scene->showTutorialDialog(Tutorial::Towers, false);
                       })));
}

bool TutorialDialog_Towers::initWithDelegate(TutorialDialogDelegate* delegate) {
    if (!initWithPicture(delegate, 2, "tutorial_002.png", localized("TUTORIAL_DIALOG_TOWERS_HEADING"))) return false;
    // The heading stands 100 below the top edge of the picture and the message 50 below that,
    // before scaling.
    const Point heading = pictureSize().at(0.5f, 1) - scaled({0, 100});
    addHeading("TUTORIAL_DIALOG_TOWERS_MESSAGE_1", heading);
    addText("TUTORIAL_DIALOG_TOWERS_MESSAGE_2", heading - scaled({0, 50}), 700);

    static constexpr std::pair<const char*, float> kCaptions[] = {
        {"GUNNER", 130}, {"CANNON", 300}, {"CHEMICAL", 486}, {"VOODOO", 680}};
    // The nearest two captions stand 170 apart: a name shrunk to its room leaves a clear gap to the next one, so that
    // two names never read as one line.
    constexpr float kCaptionWidth = 160;
    // The captions stand 170, 186 and 194 apart, so names that fill their room still leave 20, 36
    // and 44 between them. A caption moved closer needs less room here.
    constexpr float kNameRoom = 150;
    for (const auto& [tower, x] : kCaptions)
        addNamedCaption(key("TOWERS_", tower), scaled({x, 144}), kCaptionWidth, kNameRoom);
    addDismissButton("button_gmt_a.png", "TUTORIAL_DIALOG_TOWERS_BUTTON_START_TEXT");
    return true;
}

// One row of the table. The defaults suit a plain card, with a heading, a body under it and
// nothing to follow, so most rows stop after the texts or the layout.
struct TutorialInfoDialog::Card {
    Tutorial::Id id;
    int atlas;
    const char* picture;
    const char* texts;  // the middle of their keys
    Layout layout = Layout::UnderHeading;
    // Runs after the card has closed; null for a card that only informs.
    void (*guide)(MapScene&) = nullptr;
    const char* headingKeyEnding = "_MESSAGE_1";
    const char* bodyKeyEnding = "_MESSAGE_2";
    /// For a body that asks the player to tilt: the one to show where the arrow keys stand in for tilting.
    const char* keysBodyKeyEnding = nullptr;

    // The source of the tilt is read when the card is set up. For STORM_FORCE the key ends in
    // _MESSAGE_KEYS with the arrow keys and in _MESSAGE otherwise; a row without a keys ending
    // gives the same body for both.
    std::string bodyKey() const {
        const bool byKeys = keysBodyKeyEnding && Accelerometer::shared().getSource() == TiltSource::ArrowKeys;
        return key(texts, byKeys ? keysBodyKeyEnding : bodyKeyEnding);
    }
};

const TutorialInfoDialog::Card* TutorialInfoDialog::cardWithId(int id) {
    using namespace Tutorial;
    using enum Layout;
    // Static, so the pointer handed out stays valid after the call. Rows are found by id, and
    // their order does not matter.
    static constexpr Card kCards[] = {
        {StrategyBasics, 4, "tutorial_003b.png", "TOWER_STRATEGY_BASICS", WithCaptions},
        {UpgradeTowers1, 3, "tutorial_003a.png", "TOWER_UPGRADES_1", ShiftedRight},
        {TurtleCannon, 5, "tutorial_003d.png", "TURTLE_CANNON", UnderHeading, GuidedSteps::beginTurtleCannon},
        {HiringNPCs, 6, "tutorial_003g.png", "HIRING_NPCS", ShiftedLeft},
        {RotaCannon, 7, "tutorial_003k.png", "ROTA_CANNON", Centred, GuidedSteps::beginRotaCannon},
        {Relics, 8, "tutorial_003j.png", "RELICS", UnderHeading, GuidedSteps::beginKraken},
        {BarragePower, 9, "tutorial_003e.png", "BARRAGEPOWER", UnderHeading, GuidedSteps::beginBarrage},
        {LootConvoys, 10, "tutorial_003h.png", "LOOT_CONVOYS"},
        {UpgradeTowers2, 11, "tutorial_003a2.png", "TOWER_UPGRADES_2", ShiftedRight},
        {Rivers, 12, "tutorial_003i.png", "RIVERS"},
        {ArmouredEnemies, 13, "tutorial_003f.png", "ARMOURED_ENEMIES"},
        {MagicResist, 14, "tutorial_003c.png", "MAGIC_RESIST"},
        {AcesUnlocked, 15, "ace_unlocked.png", "FLYING_ACES_UNLOCKED", AtBottom},
        {StormForce, 22, "tutorial_003r.png", "STORM_FORCE", AtBottomLeftAligned, GuidedSteps::beginTwister, "_HEAD",
         "_MESSAGE", "_MESSAGE_KEYS"},
        {ElectricTower, 16, "tutorial_003l.png", "ELECTRIC_EEL", AtBottom},
        {Harpoon_Diablo, 17, "tutorial_003m.png", "HARPOON_DIABLO", TwoTowers},
        {HydraTower, 18, "tutorial_003n.png", "HYDRA", AtBottom},
        {MiniGun_Napalm, 19, "tutorial_003o.png", "MINIGUN_NAPALM", TwoTowers},
        {PufferBomb, 20, "tutorial_003p.png", "PUFFER_BOMB", AtBottom},
        {DeathTower, 21, "tutorial_003q.png", "DEATH_TOWER", AtBottom},
    };
    const auto card = std::ranges::find(kCards, id, &Card::id);
    return card == std::end(kCards) ? nullptr : card;
}

// Fails both for an id without a row and for a picture dialog that cannot be set up. The texts are
// arranged only after that, since the heading and body labels must exist by then.
bool TutorialInfoDialog::initWithDelegate(TutorialDialogDelegate* delegate) {
    const Card* card = cardWithId(getId());
    if (!card || !initAsInfoDialogWithDelegate(delegate, card->atlas, card->picture,
                                               key(card->texts, card->headingKeyEnding), card->bodyKey()))
        return false;
    addTexts(*card);
    return true;
}

void TutorialInfoDialog::addTexts(const Card& card) {
    const Size size = pictureSize();
    LabelBMFont& heading = *headingLabel();
    LabelBMFont& body = *bodyLabel();
    // Taken before anything moves; the layouts that shift the body count from here.
    const Point underHeading = body.getPosition();

    switch (card.layout) {
        case Layout::UnderHeading: break;
        case Layout::WithCaptions:
            addText(key(card.texts, "_CHEM_TOWER"), scaled({176, 70}));
            addText(key(card.texts, "_CANNON_TOWER"), scaled({476, 70}));
            break;
        case Layout::ShiftedRight:
            heading.setPosition(heading.getPosition() + scaled({50, 0}));
            // Read after the heading has moved, so the body follows it to the right by the same
            // 50.
            body.setPositionX(heading.getPositionX());
            // Narrower than the picture, so that the shifted text wraps beside the scene.
            body.setWidth(390 * typeDevice());
            break;
        case Layout::ShiftedLeft:
            body.setPosition(underHeading - scaled({60, 0}));
            body.setWidth(400 * typeDevice());
            break;
        case Layout::Centred:
            body.setAlignment(TextAlignment::Center);
            body.setPosition(underHeading + scaled({0, 4}));
            break;
        case Layout::AtBottom:
            body.setAlignment(TextAlignment::Center);
            body.setAnchorPoint(kStanding);
            // The lower edge of the text is fixed at 12% of the picture's height, so a longer
            // translation grows upwards and not off the card.
            body.setPosition(size.at(0.5f, 0.12f));
            break;
        case Layout::AtBottomLeftAligned:
            body.setAnchorPoint(kStanding);
            // Only the height changes. The text keeps its horizontal place and its alignment,
            // which sets this layout apart from the centred one.
            body.setPositionY(45 * typeDevice());
            break;
        case Layout::TwoTowers:
            body.setPosition(size.at(0.3f, 0.78f));
            // The second text mirrors the first across the picture: 0.3 from the left against 0.7,
            // with its lines aligned to the right.
            addText(key(card.texts, "_MESSAGE_3"), size.at(0.7f, 0.18f), 0, TextAlignment::Right);
            break;
    }
}

void TutorialInfoDialog::doCloseAction() {
    // The card closes first, so that the guide's pause and tooltip come after whatever closing
    // does to the level.
    TutorialDialog::doCloseAction();
    MapScene* scene = GameLogic::sharedLogic().getMapScene();
    // A card is set up only if its id has a row, so the lookup finds it again here. Without a map
    // scene the guide is left out.
    if (const auto guide = cardWithId(getId())->guide; guide && scene) guide(*scene);
}

}  // namespace ombrelast
