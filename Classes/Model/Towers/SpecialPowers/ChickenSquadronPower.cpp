/*
 * Flies a V of chickens from the window's edge over an enemy and keeps the tower waiting until
 * their eggs are down. A shot goes from tryFire() through the tower to act(), which sets up the
 * squadron; update() then steers the leader and places the others around it. Chickens report back
 * through droppedEgg() and die(). The last egg hands the tower back in didFire(), and the last
 * departure returns the power to idle in disband(). The flag finished_ keeps those two paths from
 * both reporting the same shot.
 */
#include "Classes/Model/Towers/SpecialPowers/ChickenSquadronPower.h"

#include <array>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/SpecialPowers/FlyingChicken.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr float kRowsInV = 3;

}  // namespace

void ChickenSquadronPower::buy() {
    watchTowerRange();
    TimedPower::buy();
}

void ChickenSquadronPower::activate() {
    TimedPower::activate();
    // The base class decides whether the power really becomes active, so the result is checked
    // before updates start.
    if (getActive()) scheduleUpdate();
}

void ChickenSquadronPower::tryFire() {
    if (!isReady()) return;
    // Noted even when the power is busy or nobody is in range; the tower is asked only when both
    // conditions below hold.
    setWaitingToFire(true);
    if (status() == PowerStatus::Idle && hasTargets()) askTower();
}

void ChickenSquadronPower::act() {
    const Enemies enemies = sortedEnemiesInRange();
    // The enemies may have left between the request and the tower's turn. The tower must still be
    // told, or it would go on waiting for this power.
    if (enemies.empty()) {
        setStatus(PowerStatus::Idle);
        return tower().didFire();
    }
    SoundManager::playEffect("chicken_squadron_launch.mp3", SOUND_FX_GROUP::Weapons);
    // Cleared before the setup, because disband() relies on it to release the tower if no chicken
    // could be made.
    finished_ = false;
    tower().animateByName("squadron_shoot");
    if (chickens_.empty()) setUpSquadron(*enemies.front());
}

Point ChickenSquadronPower::startPointFor(Point target, Point fallback) {
    const Size window = Director::shared().getWinSize();
    // The quarters are whole points wide and high, and tried from the upper left, so their shared edges go up and left.
    const Size quarter{std::trunc(window.width / 2), std::trunc(window.height / 2)};
    const float halfHeight = window.height / 2;
    const std::array<std::pair<Rect, Point>, 4> quarters{{
        {Rect({0, quarter.height}, quarter), {window.width, target.y - halfHeight}},
        {Rect({quarter.width, quarter.height}, quarter), {0, target.y - halfHeight}},
        {Rect({0, 0}, quarter), {window.width, target.y + halfHeight}},
        {Rect({quarter.width, 0}, quarter), {0, target.y + halfHeight}},
    }};
    // In a window of 1000 by 600, a target at (200, 500) lies in the upper left quarter, so the
    // squadron enters at (1000, 200).
    for (const auto& [area, start] : quarters)
        if (area.containsPoint(target)) return start;
    return fallback;
}

Point ChickenSquadronPower::formationOffset(int squadIndex) const {
    // Number 1 is row 0, the leader, with no offset. Numbers 2 and 3 share row 1 on opposite
    // sides, and 4 and 5 row 2. With a scaled length of 90 and an angle of 45 degrees, number 2
    // sits 30 back and 30 aside, number 4 twice that. The direction must have length 1.
    const int row = squadIndex / 2;
    const float back = scaledSetting("lengthofflyingv") / kRowsInV * static_cast<float>(row);
    const float aside = back * std::tan(toRadians(rootDictionary()["angleofv"].asFloat()));
    return direction_.perpendicular() * (squadIndex % 2 == 0 ? -aside : aside) - direction_ * back;
}

void ChickenSquadronPower::setUpSquadron(Enemy& target) {
    target_ = &target;
    aimPoint_ = target.getPosition();
    // For a target outside the window the previous start point is kept.
    startPoint_ = startPointFor(aimPoint_, startPoint_);
    direction_ = (aimPoint_ - startPoint_).normalized();

    for (int index = 1; index <= attributesForCurrentLevel()["numberofchickens"].asInt(); ++index) {
        const Ref<FlyingChicken> chicken = make<FlyingChicken>();
        // A failure shortens the squadron. The eggs to wait for are counted from the chickens
        // really made, so the tower does not wait for eggs that nobody carries.
        if (!chicken->initWithDelegate(*this, index, startPoint_ + formationOffset(index), direction_)) break;
        addToBattle(*chicken, BattleLayer::kBlasts);
        chickens_.push_back(chicken);
    }
    if (chickens_.empty()) return disband();

    leadChicken_ = chickens_.front();
    eggsToDrop_ = static_cast<int>(chickens_.size());
    keepFormation();
    NotificationCenter::shared().addObserver(*this, kEnemyDiedNotification,
                                             [this](Object* enemy) { onEnemyDied(enemy); });
}

void ChickenSquadronPower::update(float) {
    // Once the leader has left the screen, the others fly on by themselves.
    if (!leadChicken_ || !leadChicken_->getParent()) return;
    // After the first egg the course and aim are frozen, so the remaining eggs keep to the same
    // spread.
    if (target_ && eggsDropped_ == 0) steer();
    keepFormation();
}

/// The nearer the squadron comes, the less it leads its target.
void ChickenSquadronPower::steer() {
    const Point target = target_->getPosition();
    const Point leader = leadChicken_->getPosition();
    const float wholeWay = startPoint_.distance(target);
    const float wayLeft = leader.distance(target);
    if (wholeWay <= 0 || leadChicken_->getSpeed() <= 0) return;
    // With 400 for the whole way, 100 left and a speed of 200, the enemy's position half a second
    // ahead is used at a weight of 0.25. At the start the weight is 1, a full lead.
    aimPoint_ =
        target.lerp(target_->futurePathPositionWithTime(wayLeft / leadChicken_->getSpeed()), wayLeft / wholeWay);
    // On the aim point itself there is no direction to take, so the old one is kept.
    if (aimPoint_ != leader) direction_ = (aimPoint_ - leader).normalized();
}

/// Each chicken aims at its place in the V turned back to front, so that the eggs fall in one spread about the target.
void ChickenSquadronPower::keepFormation() {
    const Point leader = leadChicken_->getPosition();
    const int last = eggsToDrop_;
    // Shifts the spread back onto the aim point. With three chickens and rows 30 apart it is 20
    // back: the leader aims 20 short and the other two 10 beyond, which balances out. It uses the
    // first size of the squadron, so departures do not move it, and a lone chicken gets no shift.
    const Point centre = (formationOffset(last) + formationOffset(std::max(last - 1, 1))) / 3;
    for (const Ref<FlyingChicken>& chicken : chickens_) {
        const Point offset = formationOffset(chicken->getSquadIndex());
        chicken->setPosition(leader + offset);
        chicken->setDirection(direction_);
        chicken->setTarget(aimPoint_ + Utils::reflectVectorNormal(-offset, direction_.perpendicular()) + centre);
    }
}

void ChickenSquadronPower::onEnemyDied(const Object* enemy) {
    // Without a target update() stops steering, and the squadron carries on to its last aim point.
    if (enemy == target_.get()) target_ = nullptr;
}

void ChickenSquadronPower::droppedEgg() {
    if (++eggsDropped_ == eggsToDrop_) didFire();
}

void ChickenSquadronPower::didFire() {
    finished_ = true;
    TowerPower::didFire();  // NOLINT(bugprone-parent-virtual-call): it tells the tower itself, once its status is set
    // Set after the base call, which sets a status of its own. While chickens are still in the
    // air, this keeps tryFire() from asking for another squadron.
    if (!chickens_.empty()) setStatus(PowerStatus::Firing);
    tower().powerDidFire(*this);
}

void ChickenSquadronPower::die(const FlyingChicken& chicken) {
    // May drop the last reference to a chicken. The leader is also held by leadChicken_, so
    // update() can still ask whether it has a parent.
    std::erase(chickens_, &chicken);
    if (chickens_.empty()) disband();
}

void ChickenSquadronPower::disband() {
    NotificationCenter::shared().removeObserver(*this, kEnemyDiedNotification);
    leadChicken_ = nullptr;
    target_ = nullptr;
    eggsDropped_ = 0;
    setStatus(PowerStatus::Idle);
    // Last, because the tower may answer by sending the next squadron.
    if (!finished_) didFire();
}

void ChickenSquadronPower::cleanup() {
    // The list is emptied first and each chicken loses its link to this power, since the chickens
    // may outlive it. Setting finished_ then keeps disband() from reporting a shot to the tower.
    for (const Ref<FlyingChicken>& chicken : std::exchange(chickens_, {})) chicken->setSquadDelegate(nullptr);
    finished_ = true;
    disband();
    TimedPower::cleanup();
}

}  // namespace ombrelast
