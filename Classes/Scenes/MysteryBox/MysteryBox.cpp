/*
 * Runs a prize box that costs toes. A tap on the chest area buys a box, resets an opened one, or
 * closes the dialog when toes are short. Buying settles everything in the profile at once, and the
 * icons, signs and sparkles then only act out a result already saved. The sparkle loops keep
 * themselves going by scheduling their own next call on a node, so they end when that node's
 * actions are stopped or the node is removed.
 */
#include "Classes/Scenes/MysteryBox/MysteryBox.h"

#include <numbers>

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/MysteryBox/MysteryPrizeTable.h"

namespace ombrelast {
namespace {

using DialogParts::addLabel;
using DialogParts::addPicture;
using DialogParts::scaled;

constexpr int kFirstPrizeAnchors = 3;
constexpr float kIconDelaySeconds = 2;
constexpr float kRevealSeconds = 3;
constexpr int kBurstSparkles = 100;

// The icons lie between the two sparkle batches, so sparkles can pass both behind and in front of
// them.
constexpr int kUnderlayZ = 100;
constexpr int kIconZ = 1000;
constexpr int kOverlayZ = 10000;

// In units of the medium display class.
constexpr Size kClosedHitArea{300, 200};
/// Reaches down over the "try again" sign.
constexpr Size kOpenHitArea{300, 800};
constexpr Point kTryAgainHidden{0, -500};
constexpr Point kTryAgainShown{0, -270};

/// Kept in a prize icon's tag.
enum IconState { kFlying = 0, kLanded = 1, kSettled = 3 };

Ref<Action> sound(const char* name, SOUND_FX_GROUP group = SOUND_FX_GROUP::Interface) {
    return call([name, group] { SoundManager::playEffect(name, group); });
}

/// Adds a sparkle that comes, stays and goes within `seconds` while it makes its `motion`.
Sprite& addSparkle(Node& batch, const char* frame, Point position, float seconds, Action* motion) {
    Sprite& sparkle = addPicture(batch, frame, position);
    sparkle.setOpacity(0);
    // The three parts add up to the whole lifetime: for 1 second, 0.1 fading in, 0.7 at full
    // strength and 0.2 fading out. A motion that lasted longer would keep the invisible sprite
    // around until it ended.
    const auto twinkle = sequence(fadeTo(0.1f * seconds, 255), delay(0.7f * seconds), fadeTo(0.2f * seconds, 0));
    sparkle.runAction(sequence(spawn(motion, twinkle), removeSelf()));
    return sparkle;
}

}  // namespace

bool MysteryBox::initWithDelegate(MysteryBoxDelegate* delegate, Node* origin) {
    sheets_.load("mysteryBox");
    if (!CustomDialog::initWithDelegate(delegate, "Tresure_chest_main.png", true, "", "")) return false;
    owner_ = delegate;
    originNode_ = origin;
    setAnchorPoint({0, 0});
    getDismissButton()->setPosition(scaled({310, 210}));
    sparkleBatchUnderlay_ = addSparkleBatch(kUnderlayZ);
    sparkleBatchOverlay_ = addSparkleBatch(kOverlayZ);
    Shared::loadLocalisedAtlas();
    addHeader();
    addOffer();
    addResultSigns();
    return true;
}

Ref<SpriteBatchNode> MysteryBox::addSparkleBatch(int z) {
    // A batch node draws only sprites that share its texture, so the sparkle frames must be in the
    // same texture as the background.
    auto batch = SpriteBatchNode::createWithTexture(getBackground()->getTexture());
    addChild(batch, z);
    return batch;
}

void MysteryBox::addHeader() {
    const auto header = CurvedText::curvedTextWithMysteryBox(*getBackground(), localized("MYSTERY_BOX_HEADING"));
    if (!header) return;
    header->setPosition(getBackground()->getContentSize().at(-0.012f, 0.335f));
    addChild(header);
}

void MysteryBox::addOffer() {
    Sprite& board = *getBackground();
    const Size size = board.getContentSize();
    textShadow_ = &addPicture(board, "text_shadow.png", size.center() - scaled({0, 90}));
    textDescription_ = &addLabel(*textShadow_, localized("MYSTERY_BOX_INSTRUCTION"), Fonts::mysteryBox_Font(),
                                 textShadow_->getContentSize().center() - scaled({0, 10}),
                                 size.width / 2 / typeDevice(), TextAlignment::Center);

    chest_ = MysteryBoxChest::create();
    chest_->setAnchorPoint({0.5f, 0});
    chest_->setScale(2);
    chest_->setPosition(size.at(0, 0.5f) + scaled({375, -70}));
    board.addChild(chest_);
    // This item has no picture of its own; its content size is the tappable area, which buyBox and
    // resetBox change.
    chestButton_ = MenuItem::create([this] { boxSelected(); });
    chestButton_->setContentSize(kClosedHitArea * typeDevice());
    chestButton_->setPosition(scaled({0, 100}));
    getMenu()->addChild(chestButton_);

    priceTag_ = &addPicture(board, "500_toes.png", size.center() + scaled({170, 70}));
}

void MysteryBox::addResultSigns() {
    // Both signs are made up front but out of sight, one at scale 0 and the other invisible below,
    // so that buyBox only has to animate them.
    youWinSprite_ = &addPicture(*this, "YOU_WIN.png", scaled({0, -50}));
    youWinSprite_->setScale(0);
    tryAgainSprite_ = &addPicture(*this, "Try_again_a.png", scaled(kTryAgainHidden));
    tryAgainSprite_->setVisible(false);
    addLabel(*tryAgainSprite_, localized("MYSTERY_BOX_TRY_AGAIN"), Fonts::buttonsLargeA_Font(), scaled({160, 40}));
}

void MysteryBox::show() {
    // The dialog grows out of the middle of the node that opened it. Without such a node it starts
    // from wherever it stands.
    if (originNode_) setPosition(originNode_->convertToWorldSpace(originNode_->getContentSize().center()));
    setScale(0);
    setOpacity(0);
    const auto grow = spawn(fadeIn(0.1f), scaleTo(0.3f, 1), moveTo(0.3f, winSize().center() - scaled({0, 25})));
    runAction(easeBackOut(sequence(delay(0.5f), grow)));
}

void MysteryBox::close() {
    // A second call during closing does nothing, so the owner is not told twice.
    if (isClosing()) return;
    CustomDialog::close();
    if (owner_) owner_->mysteryBoxClosed(*this);
}

// Playing

void MysteryBox::boxSelected() {
    // The balance is checked before the chest's state, so a player who can no longer pay leaves
    // the dialog even when tapping an open chest.
    if (PlayerProfile::sharedInstance().getVoodooToesBalance() < kPrice) {
        close();
        if (owner_) owner_->mysteryBoxOutOfToes();
    } else if (chest_->getState() == MYSTERY_BOX_STATE::Open) {
        resetBox();
    } else {
        buyBox();
    }
}

void MysteryBox::buyBox() {
    chest_->open();
    runAction(sequence(delay(0.1f), sound("minigun_grenade_fire.mp3")));
    const auto pulse = [this] { youWinSprite_->runAction(repeatForever(sequence(scaleTo(2, 0.98f), scaleTo(2, 1)))); };
    youWinSprite_->runAction(sequence(delay(0.3f), easeBackOut(scaleTo(0.5f, 1)), call(pulse)));
    createSparkle();

    awardWin();
    revealIcons();
    // Taps stay blocked until the icons are down: they wait 2 seconds and fly for at most 1, which
    // makes the 3 of kRevealSeconds. This also keeps a tap on the chest from reaching resetBox,
    // whose stopAllActions would cancel the call that enables the menu.
    getMenu()->setEnabled(false);
    runAction(sequence(delay(kRevealSeconds), call([this] { getMenu()->setEnabled(true); })));

    scaleOffer(0.1f, 0);
    tryAgainSprite_->setVisible(true);
    tryAgainSprite_->runAction(sequence(delay(kIconDelaySeconds), moveTo(0.3f, scaled(kTryAgainShown))));
    // The larger area lets a tap on the "try again" sign count as a tap on the chest.
    chestButton_->setContentSize(kOpenHitArea * typeDevice());
}

void MysteryBox::resetBox() {
    // Ends the createSparkle loop, which runs on this node and would otherwise go on beside the
    // closed chest. Resetting costs nothing; the next tap buys.
    stopAllActions();
    scaleOffer(0.2f, 1);
    youWinSprite_->stopAllActions();
    youWinSprite_->runAction(scaleTo(0.1f, 0));
    tryAgainSprite_->setVisible(false);
    tryAgainSprite_->runAction(moveTo(0.3f, scaled(kTryAgainHidden)));
    chestButton_->setContentSize(kClosedHitArea * typeDevice());
    chest_->close();
    // The list is emptied as the loop takes it over, while the icons live on as children until
    // they have shrunk away. Their own sparkle loops end with them.
    for (const Ref<Sprite>& icon : std::exchange(icons_, {}))
        icon->runAction(sequence(spawn(moveTo(0.5f, {0, 0}), scaleTo(0.5f, 0)), removeSelf()));
}

void MysteryBox::scaleOffer(float seconds, float scale) {
    for (Node* part : std::initializer_list<Node*>{priceTag_, textShadow_, textDescription_}) {
        // A scaling still under way would fight with the new one.
        part->stopAllActions();
        part->runAction(scaleTo(seconds, scale));
    }
}

void MysteryBox::awardWin() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // Read before the count goes up, since 0 marks the first box, whose prize is fixed.
    const int uses = profile.getMysteryBoxUses();
    // The table is set up anew for every draw, so that the anchor cap sees the present total.
    currentPrize_ = uses == 0 ? MysteryBoxWinDef::initWithType(MYSTERY_PRIZE_TYPE::Anchors, kFirstPrizeAnchors)
                              : MysteryPrizeTable(profile.getAnchorTotalBalance()).draw();
    // The price, the count and the prize are saved together, so that quitting cannot bring the first box back.
    profile.addVoodooToes(-kPrice);
    profile.setMysteryBoxUses(uses + 1);
    currentPrize_->awardWin();
    profile.saveProfileAndCloseDocument();
    AchievementsManager::sharedManager().mysterybox();
    // The icons are only created here; revealIcons places them and sets them flying.
    icons_ = currentPrize_->createIcons();
}

void MysteryBox::revealIcons() {
    const int count = static_cast<int>(icons_.size());
    const float scale = typeDevice();
    // Up to four icons stand 150 units apart, and more share 500 units, so five stand 100 apart at
    // a device scale of 1.
    const int spacing = static_cast<int>(count > 4 ? 500 * scale / static_cast<float>(count) : 150 * scale);
    // Centres the row on 0. Four icons start at -300 + 75 = -225 and end at 225; five start at
    // -200 and end at 200.
    int x = -(count / 2) * spacing + (count % 2 == 0 ? spacing / 2 : 0);
    for (const Ref<Sprite>& icon : icons_) {
        launchIcon(*icon, static_cast<float>(x));
        x += spacing;
    }
}

void MysteryBox::launchIcon(Sprite& icon, float x) {
    addChild(&icon, kIconZ, kFlying);
    icon.setPosition(scaled({0, 90}));
    icon.setScale(0);
    icon.setRotation(randomFloatInRange(-90, 90));

    const float seconds = randomFloatInRange(0.5f, 1);
    // Here x is already scaled for the device, so only the heights are multiplied.
    const Bezier arc{scaled({0, 500}), {x, -360 * typeDevice()}, {x, -160 * typeDevice()}};
    const auto takeOff = sequence(callWithNode([this](Node& node) { addSparkleToNode(node); }),
                                  sound("chicken_squadron_egg_lay.mp3", SOUND_FX_GROUP::Host));
    // The landing tag is set after 80% of the flight, and the icon turns upright in the remaining
    // 20%. addSparkleToNode watches for this tag.
    const auto land = sequence(delay(0.8f * seconds), callWithNode([](Node& node) { node.setTag(kLanded); }),
                               sound("buy_upgrade.mp3"), easeBackOut(rotateTo(0.2f * seconds, 0)));
    icon.runAction(sequence(delay(kIconDelaySeconds),
                            spawn(takeOff, scaleTo(seconds, 1), easeElasticOut(bezierTo(seconds, arc), 10), land)));
}

// Sparkles

void MysteryBox::createSparkle() {
    const float seconds = randomFloatInRange(1, 1.5f);
    const Point target = scaled({randomFloatInRange(-150, 150), randomFloatInRange(150, 200)});
    const auto turn = rotateBy(seconds, randomFloatInRange(-90, 90));
    Sprite& sparkle = addSparkle(*sparkleBatchUnderlay_, "Tresure_chest_screen_sparkle.png",
                                 scaled({0, randomFloatInRange(100, 120)}), seconds,
                                 spawn(turn, easeElasticOut(moveTo(seconds, target), 0.1f)));
    // Setting the size after the actions have started is fine here, as none of them scales the
    // sparkle.
    sparkle.setScale(randomFloatInRange(0.2f, 1));
    // Each sparkle schedules the next on the dialog itself, so the stream lasts until the dialog's
    // actions are stopped.
    runAction(sequence(delay(randomFloatInRange(0.1f, 0.5f)), call([this] { createSparkle(); })));
}

void MysteryBox::addSparkleToNode(Node& icon) {
    // The burst happens once per icon, because the tag moves on to kSettled straight after. In
    // flight this check comes round at least every 0.1 seconds or so, which keeps the burst close
    // to the landing.
    if (icon.getTag() == kLanded) {
        for (int i = 0; i <= kBurstSparkles; ++i) addIconSparkle(icon, false);
        icon.setTag(kSettled);
    }
    const bool settled = icon.getTag() == kSettled;
    addIconSparkle(icon, settled);
    const float pause = settled ? randomFloatInRange(0.1f, 0.5f) : randomFloatInRange(0.01f, 0.1f);
    // The loop runs on the icon, so it stops when the icon is removed.
    icon.runAction(sequence(delay(pause), callWithNode([this](Node& node) { addSparkleToNode(node); })));
}

void MysteryBox::addIconSparkle(const Node& icon, bool settled) {
    const float seconds = randomFloatInRange(0.5f, 1);
    const float angle = randomFloatInRange(0, 2 * std::numbers::pi_v<float>);
    const Point start = icon.getPosition() + scaled({randomFloatInRange(-50, 50), randomFloatInRange(-50, 50)});
    // Picks a point on a circle round the icon, with a radius of 50 units once settled and 150
    // before. An angle of 0 gives (0, 1), straight up.
    const Point target = icon.getPosition() + scaled({-std::sin(angle), std::cos(angle)}) * (settled ? 50.0f : 150.0f);
    const auto motion =
        spawn(rotateBy(seconds, randomFloatInRange(50, 3600)), easeElasticOut(moveTo(seconds, target), 10),
              sequence(delay(0.8f * seconds), scaleTo(0.2f * seconds, 0)));
    // Settled icons sparkle only in front; before that, chance decides between front and back.
    Node& batch = settled || randomBelow(2) == 0 ? *sparkleBatchOverlay_ : *sparkleBatchUnderlay_;
    Sprite& sparkle = addSparkle(batch, "Tresure_chest_screen_sparkle_2.png", start, seconds, motion);
    // The shrinking in the motion begins only after 80% of the time, so it starts from the size
    // set here.
    sparkle.setScale(randomFloatInRange(0.02f, 0.4f));
}

}  // namespace ombrelast
