/*
 * Tracks which units are within a range or an area and turns changes into enemyEnter, tick and
 * enemyLeave calls. Each update sorts the units into entering, inside and leaving lists, makes the
 * calls in that order, and then merges the entering units into the inside list. The shared manager
 * records which trigger holds which unit, and must stay in step with the inside list. A trigger
 * can be ended during any of these calls, so the progress through the lists is kept in members
 * that destroyTrigger can read.
 */
#include "Classes/Model/Triggers/Trigger.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Triggers/TriggerManager.h"

namespace ombrelast {
namespace {

constexpr int kEarlyPriority = -1;

TriggerManager& manager() {
    return TriggerManager::sharedTriggerManager();
}

Enemies enemiesInArea(const PathFinder& area, EnemyTypeMask types) {
    // The bounding box is only a first, coarse pick; the units in its corners but outside the
    // outline are dropped below.
    Enemies enemies = GameLogic::sharedLogic().enemiesInBox(area.boundingBox());
    std::erase_if(enemies, [&](const Ref<Enemy>& enemy) {
        return !types.contains(enemy->getType()) || !enemy->isValid() || !area.pointIsInsidePath(enemy->getPosition());
    });
    return enemies;
}

}  // namespace

Ref<Trigger> Trigger::createTriggerWithDelegate(TriggerDelegateProtocol* delegate, PathFinder* area) {
    Ref<Trigger> trigger = make<Trigger>();
    trigger->initWithDelegate(delegate, area);
    return trigger;
}

Trigger::~Trigger() {
    for (const Ref<Enemy>& enemy : inside_) manager().release(*enemy, *this);
    manager().removeTrigger(*this);
}

void Trigger::initWithDelegate(TriggerDelegateProtocol* delegate, PathFinder* area) {
    delegate_ = delegate;
    rangedDelegate_ = as<RangedTriggerDelegateProtocol>(delegate);
    area_ = area;
    manager().addTrigger(*this);
    scheduleUpdate(delegate && delegate->updatesTriggersEarly() ? kEarlyPriority : 0);
    // A trigger may be its own delegate, as EnemyCollisionTrigger is, and a node cannot be its own
    // child.
    if (Node* owner = as<Node>(delegate); owner && owner != this) owner->addChild(this);
}

void Trigger::initKind(std::string className, TriggerDelegateProtocol& delegate, PathFinder* area) {
    className_ = std::move(className);
    initWithDelegate(&delegate, area);
}

void Trigger::destroyTrigger() {
    if (std::exchange(destroyed_, true)) return;
    unscheduleAllSelectors();
    stopAllActions();
    manager().removeTrigger(*this);

    // Collected before the lists are emptied. The units are released before enemyLeave runs, so
    // that the manager no longer counts this trigger as holding them.
    const Enemies affected = affectedUnits();
    for (const Ref<Enemy>& enemy : std::exchange(inside_, {})) manager().release(*enemy, *this);
    clearChanges();
    for (const Ref<Enemy>& enemy : affected) enemyLeave(*enemy);
}

// The units that have had enemyEnter but not yet enemyLeave. With five entering and entered_ at 2,
// the first two count and the other three were never told; with three leaving and left_ at 1, the
// last two are still owed their call.
Enemies Trigger::affectedUnits() const {
    Enemies affected = inside_;
    affected.insert(affected.end(), entering_.begin(), entering_.begin() + static_cast<std::ptrdiff_t>(entered_));
    affected.insert(affected.end(), leaving_.begin() + static_cast<std::ptrdiff_t>(left_), leaving_.end());
    return affected;
}

void Trigger::cleanup() {
    destroyTrigger();
    Node::cleanup();
}

Point Trigger::delegatePosition() {
    return rangedDelegate_ ? rangedDelegate_->triggerPosition(*this) : Point();
}

float Trigger::delegateRange() {
    return rangedDelegate_ ? rangedDelegate_->triggerRange(*this) : 0;
}

Point Trigger::rangeCentre() {
    return delegatePosition();
}

EnemyTypeMask Trigger::affectedTypes() {
    return delegate_ ? delegate_->affectedEnemyTypesForTrigger(*this) : EnemyTypeMask::all();
}

bool Trigger::areaContains(Point point) {
    return area_ ? area_->pointIsInsidePath(point) : isInRange(rangeCentre(), delegateRange(), point);
}

bool Trigger::countsClassOf(const Enemy& enemy) const {
    const std::string& name = enemy.getClassName();
    // Without a list of valid classes every class counts, but an empty list lets none through. An
    // ignored class is left out even when it is also listed as valid.
    return (!validClasses_ || Utils::contains(*validClasses_, name)) && !Utils::contains(ignoredClasses_, name);
}

Enemies Trigger::unitsInRange() {
    unitsInRangeCount_ = 0;
    const GameLogic& logic = GameLogic::sharedLogic();
    if (logic.getEnemies().empty()) return {};
    Enemies units = area_ ? enemiesInArea(*area_, affectedTypes())
                          : logic.enemiesInRangeOf(rangeCentre(), delegateRange(), affectedTypes());
    std::erase_if(units, [this](const Ref<Enemy>& enemy) { return !countsClassOf(*enemy); });
    unitsInRangeCount_ = static_cast<int>(units.size());
    return units;
}

void Trigger::removeEnemy(Enemy& enemy) {
    // Does nothing for a unit that is not inside. One that is still in range may enter again at
    // the next update.
    if (std::erase(inside_, &enemy) == 0) return;
    manager().release(enemy, *this);
    enemyLeave(enemy);
}

void Trigger::update(float dt) {
    if (destroyed_) return;
    sortOutUnits();
    // Any of these calls may end the trigger, which empties all three lists.
    while (entered_ < entering_.size()) enemyEnter(*entering_[entered_++]);
    for (size_t index = 0; index < inside_.size(); ++index) tick(dt, *inside_[index]);
    while (left_ < leaving_.size()) enemyLeave(*leaving_[left_++]);

    // Held only after enemyEnter, so that a question to the manager there, such as the one
    // EnemyCollisionTrigger asks, does not find this trigger's own hold.
    for (const Ref<Enemy>& enemy : entering_) {
        inside_.push_back(enemy);
        manager().hold(*enemy, *this);
    }
    clearChanges();
}

/// Fills the entering list, and moves the units that are out of range from the inside list to the leaving one.
void Trigger::sortOutUnits() {
    std::vector<const Enemy*> staying;
    for (const Ref<Enemy>& enemy : unitsInRange()) {
        // With A, B and C inside and B, C and D in range, B and C stay, D enters and A leaves.
        // destroyed_ is read after canAddEnemy, so a trigger that ends during that call takes in
        // nobody.
        if (manager().isHeldBy(*enemy, *this))
            staying.push_back(enemy);
        else if (manager().canAddEnemy(*enemy, *this) && !destroyed_)
            entering_.push_back(enemy);
    }
    // Held units are all in the inside list, so equal counts mean that nobody has left.
    if (staying.size() == inside_.size()) return;

    std::ranges::sort(staying);
    for (Ref<Enemy>& enemy : std::exchange(inside_, {}))
        (std::ranges::binary_search(staying, enemy.get()) ? inside_ : leaving_).push_back(std::move(enemy));
    for (const Ref<Enemy>& enemy : leaving_) manager().release(*enemy, *this);
}

void Trigger::clearChanges() {
    entering_.clear();
    leaving_.clear();
    entered_ = left_ = 0;
}

void OneShotTrigger::update(float dt) {
    // This one pass gives each unit its enemyEnter and no tick, as nobody was inside before.
    // Ending the trigger then brings enemyLeave in the same frame.
    Trigger::update(dt);
    destroyTrigger();
    removeFromParent();
}

Ref<TriggerFixedPositionHelper> TriggerFixedPositionHelper::create(Point position, int range, Node& parent) {
    auto helper = make<TriggerFixedPositionHelper>();
    helper->setPosition(position);
    helper->range_ = range;
    parent.addChild(helper);
    return helper;
}

}  // namespace ombrelast
