/*
 * Builds the ship with her crew, foam and birds, keeps the lives and coins, and plays the crew's
 * reactions. Changes to lives and coins go through the setters, which pass them on to the HUD and
 * the game logic. The crew's idle loops are callbacks that start each other, so a brawl or a sword
 * shake first stops the pirate's loop and restarts it when done. Foam and birds are separate nodes
 * in the battle, not children, and have to be placed in step with the ship.
 */
#include "Classes/Model/Mothership/Mothership.h"

#include <algorithm>

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Mothership/Birds.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"

namespace ombrelast {
namespace {

// The ship's position is the point a tenth of the way up her picture, at half its width; the foam
// sits slightly lower.
constexpr Point kAnchor{0.5f, 0.1f};
constexpr Point kWaterline{0.5f, 0.07f};

/// With fewer lives left after a hit, the music turns tense.
constexpr int kSafeLives = 4;
constexpr int kFightTag = 1;
constexpr int kSwordTag = 2;

constexpr float kPirateGazeSeconds = 2.5f;
constexpr float kSwordDelay = 2.0f / 3;
constexpr int kSwordShakes = 3;
constexpr Point kTucanTail{0.9f, 0.1f};
constexpr Point kDroppingTarget{5, -30};
constexpr float kDroppingSeconds = 0.3f;

constexpr int kBouncingBirdZOrder = 100;
constexpr float kBounceSeconds = 0.2f;

}  // namespace

Ref<Mothership> Mothership::createMothership() {
    Ref<Mothership> ship = make<Mothership>();
    if (!ship->init()) return nullptr;
    return ship;
}

bool Mothership::init() {
    if (!initWithPlist("pirate_boat.plist")) return false;
    attributes_ = Shared::propertyDictionaryWithFileName("Mothership");
    // Written straight to the fields: the setters would reach for the HUD, and could end the game,
    // while the ship is still being built.
    lives_ = attributes_["Lives"].asInt();
    credits_ = attributes_["Credits"].asInt();

    addAnimationWithName("idle", "1-6");
    addAnimationWithName("back_cannon_shoot", "7-10");
    addAnimationWithName("relic_power", "11-12");
    animateByName("idle");
    setAnchorPoint(kAnchor);

    loadSheet("game");
    setUpCrew();
    setUpWater();
    setUpCannons();
    return true;
}

Point Mothership::pointOnHull(Point fractions) const {
    // Fractions count from the lower left corner: {0.3, 0.95} on a hull of 200 by 100 is (60, 95).
    return roundedToWholePoints(getContentSize().at(fractions.x, fractions.y));
}

Ref<RSAnimatedSprite> Mothership::addPart(const std::string& basename, Point fractions) {
    Ref<RSAnimatedSprite> part = RSAnimatedSprite::create();
    part->initWithBasename(basename);
    part->setPosition(pointOnHull(fractions));
    addChild(part);
    return part;
}

void Mothership::setUpCrew() {
    pirate_ = addPart("pirate_boat_pirate", {0.61f, 0.39f});
    pirate_->addAnimationWithName("look_right", "1-6");
    pirate_->addAnimationWithName("look_left", "5,6,7,8,1,2");
    pirate_->addAnimationWithName("begin_fire", "9-13");
    pirate_->addAnimationWithName("fire", "13-16");
    // The frames of "begin_fire" backwards, which lowers the sword again.
    pirate_->addAnimationWithName("end_fire", "13-9");
    startPirateIdle();

    tucan_ = addPart("pirate_boat_tucan", {0.38f, 0.66f});
    tucan_->addAnimationWithName("breathe", 0.3f, "1-6");
    tucan_->addAnimationWithName("snort", 0.1f, "7-11");
    tucan_->addAnimationWithName("begin_fire", "12-18");
    tucan_->addAnimationWithName("fire", "17-16");
    startTucanIdle();

    const Ref<RSAnimatedSprite> flag = addPart("pirate_boat_flag", {0.3f, 0.95f});
    flag->addAnimationWithName("idle", 0.12f, "1-5");
    flag->animateByName("idle");

    fight_ = addPart("pirate_boat_fight", {0.51f, 0.4f});
    fight_->addAnimationWithName("fight", "1-8");
    // Stays hidden until animateFight swaps it for the pirate and the toucan.
    fight_->setVisible(false);
}

void Mothership::setUpWater() {
    water_ = RSAnimatedSprite::create();
    water_->initWithBasename("pirate_boat_water");
    water_->addAnimationWithName("idle", "1-10");
    water_->animateByName("idle");
    water_->setPosition(Utils::getAnchoredPosition(this, kWaterline));
    addToBattle(*water_, BattleLayer::kPools);
}

void Mothership::setPosition(Point position) {
    RSAnimatedSprite::setPosition(roundedToWholePoints(position));
    // The foam does not follow by itself. The check covers calls made before setUpWater has run.
    if (water_) water_->setPosition(Utils::getAnchoredPosition(this, kWaterline));
}

// Coins and lives

void Mothership::setCredits(int credits) {
    credits_ = credits;
    if (HUDLayer* hud = GameLogic::sharedLogic().getHUDLayer()) hud->updateCoinBalance();
}

void Mothership::setLives(int lives) {
    lives_ = lives;
    GameLogic& logic = GameLogic::sharedLogic();
    // Only calms the music. Below the limit it is left alone, and looseLives is what raises it.
    if (lives >= kSafeLives) logic.setIntensity(0);
    if (HUDLayer* hud = logic.getHUDLayer()) hud->updateLives();
    // Tests for exactly 0, which looseLives guarantees by never taking more lives than are left.
    if (lives == 0) logic.gameOver();
}

void Mothership::updateTweenAction(float value, std::string_view key) {
    // Fractions are cut off, so 7.9 becomes 7. A lives value between 0 and 1 becomes 0, and
    // setLives then ends the game.
    if (key == "credits") setCredits(static_cast<int>(value));
    if (key == "lives") setLives(static_cast<int>(value));
}

void Mothership::looseLives(int count) {
    if (lives_ > 0) {
        // With 5 lives, losing 2 leaves 3, which is below the limit and turns the music tense;
        // with 2 lives, losing 5 leaves 0. At 0 already, this block is skipped, so the game is not
        // ended twice.
        const int left = lives_ - std::min(lives_, count);
        if (left < lives_ && left < kSafeLives) GameLogic::sharedLogic().setIntensity(1);
        setLives(left);
    }
    animateFight();
}

void Mothership::animateFight() {
    if (GameLogic::sharedLogic().getGameState() == GameState::GameOver) return;
    stopPirateIdle();
    // A pending timer means that the brawl is already showing, so a further hit does not restart
    // its animation. This has to be tested before the timer is stopped below.
    if (!getActionByTag(kFightTag)) {
        fight_->animateByName("fight");
        fight_->setVisible(true);
        pirate_->setVisible(false);
        tucan_->setVisible(false);
    }
    SoundManager::playNotRepeatingRandomEffect("ship_attacked_%d.mp3", {1, 4}, SOUND_FX_GROUP::Voices,
                                               "MOTHERSHIP_FIGHT");
    // Each hit starts the wait afresh: with a duration of 3 s, hits at 0 and 1 s end the brawl at
    // 4 s.
    stopActionByTag(kFightTag);
    const float seconds = attributes_["LoseLiveDuration"].asFloat();
    runAction(tagged(kFightTag, sequence(delay(seconds), call([this] { removeFight(); }))));
}

void Mothership::removeFight() {
    startPirateIdle();
    // Needed when this is called before the timer has run out, which would otherwise end a later
    // brawl too early.
    stopActionByTag(kFightTag);
    fight_->setVisible(false);
    fight_->stopAnimation();
    pirate_->setVisible(true);
    tucan_->setVisible(true);
}

// The crew

void Mothership::startPirateIdle() {
    animatePirate(true);
}

void Mothership::stopPirateIdle() {
    pirate_->stopAnimation();
}

void Mothership::animatePirate(bool lookRight) {
    // Plays one look, holds it for the gaze time, and then calls itself with the other side.
    pirate_->animateByName(lookRight ? "look_right" : "look_left", 1, kPirateGazeSeconds, false,
                           [this, lookRight] { animatePirate(!lookRight); });
}

void Mothership::startTucanIdle() {
    animateTucan(true);
}

void Mothership::stopTucanIdle() {
    tucan_->stopAnimation();
}

void Mothership::animateTucan(bool breathe) {
    // One breath of 6 frames at 0.3 s and one snort of 5 at 0.1 s, with their pauses, make a round
    // of about 2.6 s.
    tucan_->animateByName(breathe ? "breathe" : "snort", 1, breathe ? 0.2f : 0.1f, false,
                          [this, breathe] { animateTucan(!breathe); });
}

void Mothership::piratePood() {
    // During a brawl the toucan is hidden and drops nothing. The sword timer is replaced rather
    // than added to, so two calls in quick succession give one shake.
    if (tucan_->isVisible()) dropDropping();
    stopActionByTag(kSwordTag);
    runAction(tagged(kSwordTag, sequence(delay(kSwordDelay), call([this] { shakeSword(); }))));
}

void Mothership::dropDropping() {
    stopTucanIdle();
    tucan_->animateByName("begin_fire", 1, [this] { tucan_->animateByName("fire", 1, [this] { startTucanIdle(); }); });

    const Ref<Sprite> dropping = Sprite::createWithSpriteFrameName("pirate_boat_poo.png");
    if (!dropping) return;
    // The dropping is the ship's child, so both its start beside the toucan and its target are in
    // her coordinates.
    dropping->setPosition(Utils::getAnchoredPosition(tucan_, kTucanTail));
    addChild(dropping);
    // The pirate's loop starts over as the dropping lands, at 0.3 s, well before the sword is
    // raised at about 0.67 s. Removal comes last, since it ends the dropping's own actions.
    dropping->runAction(sequence(moveTo(kDroppingSeconds, kDroppingTarget * typeDevice()),
                                 call([this] { startPirateIdle(); }), removeSelf()));
}

void Mothership::shakeSword() {
    stopPirateIdle();
    // Captured by value below, because it is called long after this method has returned.
    const auto lower = [this] { pirate_->animateByName("end_fire", 1, [this] { startPirateIdle(); }); };
    pirate_->animateByName("begin_fire", 1, [this, lower] { pirate_->animateByName("fire", kSwordShakes, lower); });
}

// Boost birds

void Mothership::setUpToucans(const std::vector<std::string>& names) {
    // The old birds hang in the battle, so clearing the list alone would leave them on screen.
    for (const Ref<Bird>& bird : toucans_) bird->removeFromParent();
    toucans_.clear();
    for (const std::string& name : names) {
        const Ref<Bird> bird = Bird::createForBooster(name, *this);
        // Unknown names are skipped, while a name given twice yields two birds on the same perch.
        // Each is placed from the ship's present position, and setPosition does not move them
        // later, so she has to be in place first.
        if (!bird) continue;
        addToBattleAtZOrder(*bird, getZOrder() + 1);
        toucans_.push_back(bird);
    }
}

void Mothership::jellyBounced() {
    for (const Ref<Bird>& bird : toucans_) {
        bird->removeFromParent();
        // As children the birds share the ship's bounce, but their positions now count from her
        // lower left corner instead of her anchor. With the anchor at (100, 15) and typeDevice()
        // 1, the perch {10, 139} becomes (110, 154). The references in toucans_ keep the birds
        // alive between parents.
        bird->setPosition(getAnchorPointInPoints() + bird->positionOnShip());
        addChild(bird, kBouncingBirdZOrder);
    }
    scheduleOnce(&Mothership::selectorJellyBounced, kBounceSeconds);
}

void Mothership::selectorJellyBounced() {
    for (const Ref<Bird>& bird : toucans_) {
        bird->removeFromParentAndCleanup(false);
        // Back in the battle's coordinates: with the ship at (500, 300), the same perch is (510,
        // 439). The idle cycle then starts from its beginning.
        bird->setPosition(getPosition() + bird->positionOnShip());
        addToBattleAtZOrder(*bird, getZOrder() + 1);
        bird->playIdle();
    }
}

}  // namespace ombrelast
