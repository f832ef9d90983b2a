/*
 * Walks a hired unit round its loop as an Enemy, with its weapon parts beside it on the battle's
 * layer. Changes of place, draw order and removal are passed on to those parts. update() measures
 * how far along the loop the unit is, and once a second adjustSpacingSpeedOffset() compares that
 * distance with those of the other units on the same path. The result is an offset that speed()
 * adds, so setPath() must have supplied the loop's length first.
 */
#include "Classes/Model/NPC/NPCUnit.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Model/Triggers/AuraTriggers.h"

namespace ombrelast {
namespace {

constexpr int kMoraleUpgrade = 4;
// Both the time between two checks and the length of the speed change that a check starts, so one
// change is about over when the next begins.
constexpr float kSpacingSeconds = 1;
/// How far a gap may be off, and also how much faster or slower a unit walks to mend it.
constexpr float kSpacingStep = 20;
/// Parts two units that are exactly level.
constexpr float kTieBreak = 0.05f;

}  // namespace

// Only the pointer is kept, so `shout` must outlive the unit, as a string literal does.
NPCUnit::NPCUnit(std::string className, const char* shout) : Enemy(std::move(className)), shout_(shout) {}

NPCUnit::~NPCUnit() = default;

int NPCUnit::cost(const std::string& className) {
    return Shared::propertyDictionaryWithFileName(className)["Cost"].asInt();
}

bool NPCUnit::isCostHard(const std::string& className) {
    return Shared::propertyDictionaryWithFileName(className)["IsCostHard"].asInt() != 0;
}

bool NPCUnit::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    const Value& properties = getPropertyDictionary();
    if (properties["useTowerOffset"].asBool()) towerOffset_ = properties["TowerOffset"].asPoint() * typeDevice();
    setUpUpdates();
    schedule(&NPCUnit::adjustSpacingSpeedOffset, kSpacingSeconds);
    if (const std::string shout = npcSound(); !shout.empty()) SoundManager::playEffect(shout, SOUND_FX_GROUP::General);
    return true;
}

std::string NPCUnit::npcSound() const {
    return shout_ && *shout_ ? SoundManager::randomEffect(shout_, {1, 2}) : std::string();
}

void NPCUnit::setUpUpdates() {
    if (PlayerProfile::sharedInstance().upgradeStatusForObject("General", kMoraleUpgrade)) {
        moraleBoostTrigger_ = MoraleBoostTrigger::create(*this);
    }
}

// The part is not placed here: it takes its position at the next setPosition() or moveBy(), and
// its draw order at the next setZOrder().
void NPCUnit::addCompanion(Node& part) {
    companions_.emplace_back(&part);
    addToBattle(part, BattleLayer::kUnits);
}

void NPCUnit::setTower(Tower& tower) {
    tower_ = &tower;
    addCompanion(tower);
}

void NPCUnit::setPosition(Point position) {
    Enemy::setPosition(position);
    placeCompanions();
}

void NPCUnit::moveBy(Point delta) {
    Enemy::moveBy(delta);
    placeCompanions();
}

void NPCUnit::placeCompanions() {
    for (Node* part : companions_) {
        // The offset is mirrored with the unit. At a horizontal scale of -1, an offset of (10, 30)
        // puts the tower at (-10, 30) from the unit. Other parts sit exactly on the unit's
        // position.
        part->setPosition(getPosition() + (part == tower_.get() ? towerOffset_.scaled({getScaleX(), 1}) : Point()));
    }
}

void NPCUnit::setZOrder(int z) {
    Enemy::setZOrder(z);
    // The unit comes onto the layer after its parts, so at an equal z it would cover them.
    for (Node* part : companions_) part->setZOrder(z + 1);
}

void NPCUnit::removeFromParentAndCleanup(bool cleanup) {
    // The parts are not children of the unit, so they would stay on the field if they were not
    // removed here.
    for (Node* part : companions_) part->removeFromParentAndCleanup(cleanup);
    std::erase(GameLogic::sharedLogic().getNPCUnits(), this);
    Enemy::removeFromParentAndCleanup(cleanup);
}

void NPCUnit::cleanup() {
    // The member is emptied before the trigger is destroyed, so a repeated cleanup finds nothing
    // to destroy.
    if (moraleBoostTrigger_) std::exchange(moraleBoostTrigger_, nullptr)->destroyTrigger();
    Enemy::cleanup();
}

Point NPCUnit::triggerPosition(Trigger& /*trigger*/) {
    // This looks at tower_ while triggerRange() asks getDetailsTower(), so a unit that places its
    // own weapons has to override this as well, as NPCFriendlyPirateTwo does.
    return tower_ ? tower_->getPosition() : Point();
}

float NPCUnit::triggerRange(Trigger& /*trigger*/) {
    return getDetailsTower() ? getDetailsTower()->range() : 0;
}

void NPCUnit::setPath(PathFinder* path) {
    Enemy::setPath(path);
    // Counted from the same point as distanceAlongPath_, because the spacing subtracts one from
    // the other.
    loopLength_ = path ? path->getTotalPathLengthWhenClosed(true, kLoopStart) : 0;
}

float NPCUnit::speed() const {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    // The offset is added after the bonuses, so they do not enlarge the correction.
    return Enemy::speed() * bonusFactor(profile.boughtGeneral0, profile.getGeneralNPCSpeedUpgrade()) +
           spacingSpeedOffset_;
}

void NPCUnit::update(float dt) {
    const int before = getPathIndex();
    Enemy::update(dt);
    const int index = getPathIndex();
    if (index == before || !getPath()) return;
    // Measured afresh: the short stretch at the start of the loop can be passed between two frames.
    distanceAlongPath_ = 0;
    // At index 5 this adds the stretches 2-3, 3-4 and 4-5. Up to index 2 the distance is 0.
    for (int point = kLoopStart; point < index; ++point) {
        distanceAlongPath_ +=
            getPath()->getSmoothPathPointAtIndex(point).distance(getPath()->getSmoothPathPointAtIndex(point + 1));
    }
}

void NPCUnit::adjustSpacingSpeedOffset() {
    std::vector<NPCUnit*> company;
    for (NPCUnit* unit : GameLogic::sharedLogic().getNPCUnits()) {
        if (unit->getPath() == getPath()) company.push_back(unit);
    }
    // A selection sort by distance along the loop. A later unit exactly level with the one whose place is being
    // filled is moved a little ahead, so that two units never count as one.
    for (size_t place = 0; place + 1 < company.size(); ++place) {
        const NPCUnit* here = company[place];
        size_t nearest = place;
        for (size_t later = place + 1; later < company.size(); ++later) {
            NPCUnit* unit = company[later];
            if (unit->distanceAlongPath_ == here->distanceAlongPath_) unit->distanceAlongPath_ += kTieBreak;
            if (unit->distanceAlongPath_ < company[nearest]->distanceAlongPath_) nearest = later;
        }
        std::swap(company[place], company[nearest]);
    }
    const auto self = std::ranges::find(company, this);
    // A unit alone on its loop, or no longer on the list, eases back to its ordinary speed.
    if (company.size() < 2 || self == company.end()) return adjustSpeedBy(0);

    const NPCUnit* leader = self + 1 == company.end() ? company.front() : self[1];
    float gap = leader->distanceAlongPath_ - distanceAlongPath_;
    // The front unit follows the rearmost one across the start of the loop. With a loop of 1200
    // and units at 100, 400 and 900, the last has a gap of 100 - 900 + 1200 = 400, exactly a third
    // of the loop, so its error is 0. The unit at 100 has a gap of 300 and an error of -100, so it
    // slows down.
    if (gap < 0) gap += loopLength_;
    adjustSpeedBy(gap - loopLength_ / static_cast<float>(company.size()));
}

void NPCUnit::adjustSpeedBy(float error) {
    const float step = kSpacingStep * typeDevice();
    // The correction does not grow with the error: at a device factor of 1, errors up to 20 either
    // way give 0, and larger ones give 20 or -20.
    const float target = std::abs(error) <= step ? 0 : std::copysign(step, error);
    // Starting from the present offset keeps the walk from jerking when the target changes.
    runAction(
        tween(kSpacingSeconds, spacingSpeedOffset_, target, [this](float offset) { spacingSpeedOffset_ = offset; }));
}

}  // namespace ombrelast
