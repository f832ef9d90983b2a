#pragma once

#include <optional>

#include "Classes/Model/Battle/EnemyRoster.h"
#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

/// An invisible node that watches an area, a polygon of the level or its owner's range ellipse, and learns each frame
/// which enemies entered, stayed and left. Its subclasses act on them. A unit that dies or teleports leaves.
///
/// Each kind is built by its `create` function. Keep the result only if you need it: the owner holds it as a child.
class Trigger : public Node {
public:
    static Ref<Trigger> createTriggerWithDelegate(TriggerDelegateProtocol* delegate, PathFinder* area = nullptr);
    ~Trigger() override;

    /// Tells every unit inside that it has left, and stops for good. Safe at any time, and more than once.
    virtual void destroyTrigger();
    bool isDestroyed() const { return destroyed_; }

    /// The valid enemies in the area now.
    Enemies unitsInRange();
    /// How many the last `unitsInRange` found.
    int getUnitsInRangeCount() const { return unitsInRangeCount_; }
    /// As of the last update.
    const Enemies& getUnitsInTrigger() const { return inside_; }
    /// These two are filled only during an update. Entering units are not yet inside.
    const Enemies& getUnitsEnteringTrigger() const { return entering_; }
    const Enemies& getUnitsLeavingTrigger() const { return leaving_; }
    /// Lets a unit that is inside go, undoing the effect on it.
    void removeEnemy(Enemy& enemy);

    PathFinder* getTriggerArea() const { return area_; }
    void setTriggerArea(PathFinder* area) { area_ = area; }
    /// Only units of these classes count.
    void setValidClasses(std::vector<std::string> names) { validClasses_ = std::move(names); }
    /// Null while every class counts.
    const std::vector<std::string>* getValidClasses() const { return validClasses_ ? &*validClasses_ : nullptr; }
    void setIgnoredClasses(std::vector<std::string> names) { ignoredClasses_ = std::move(names); }
    const std::vector<std::string>& getIgnoredClasses() const { return ignoredClasses_; }

    /// The name of the kind. Without stacking, a unit is held by one trigger of a kind at a time.
    const std::string& getClassName() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }
    bool isStackingAllowed() const { return stackingAllowed_; }
    void setStackingAllowed(bool allowed) { stackingAllowed_ = allowed; }
    /// What a kind says of itself. Only `isStackingAllowed` decides, so auras of one kind add up all the same.
    bool getSupportsStackingTriggers() const { return supportsStackingTriggers_; }
    void setSupportsStackingTriggers(bool supports) { supportsStackingTriggers_ = supports; }
    /// Without stacking: whether this trigger may take the unit away from `holder`.
    virtual bool canRemoveEnemy(Enemy& /*enemy*/, Trigger& /*holder*/) { return false; }

    void update(float dt) override;
    void cleanup() override;

protected:
    /// Starts the trigger. Without an area the delegate must be a ranged one.
    void initWithDelegate(TriggerDelegateProtocol* delegate, PathFinder* area = nullptr);
    /// The same, for a kind of that name.
    void initKind(std::string className, TriggerDelegateProtocol& delegate, PathFinder* area = nullptr);

    virtual void enemyEnter(Enemy& /*enemy*/) {}
    /// Each frame for each unit inside, from the frame after it entered.
    virtual void tick(float /*dt*/, Enemy& /*enemy*/) {}
    /// Comes once for every `enemyEnter`.
    virtual void enemyLeave(Enemy& /*enemy*/) {}
    virtual EnemyTypeMask affectedTypes();
    /// Where the range is measured from.
    virtual Point rangeCentre();

    /// Null once the owner is gone, or when it does not speak that protocol.
    template <class Protocol = TriggerDelegateProtocol>
    Protocol* getDelegate() const {
        return as<Protocol>(delegate_);
    }
    /// The units that carry this trigger's effect now: those inside and, in the middle of an update, also those that
    /// have just been told that they entered and those not yet told that they left.
    Enemies affectedUnits() const;
    /// The ranged delegate's answers; zero without one.
    Point delegatePosition();
    float delegateRange();
    bool areaContains(Point point);

private:
    bool countsClassOf(const Enemy& enemy) const;
    void sortOutUnits();
    void clearChanges();

    Weak<TriggerDelegateProtocol> delegate_;
    Weak<RangedTriggerDelegateProtocol> rangedDelegate_;
    Ref<PathFinder> area_;
    std::string className_ = "Trigger";
    std::optional<std::vector<std::string>> validClasses_;
    std::vector<std::string> ignoredClasses_;
    Enemies entering_, inside_, leaving_;
    /// How many of `entering_` and `leaving_` have been told so in this update.
    size_t entered_ = 0, left_ = 0;
    int unitsInRangeCount_ = 0;
    bool stackingAllowed_ = true;
    bool supportsStackingTriggers_ = true;
    bool destroyed_ = false;
};

/// Acts once, on the units that are in range at its first update, and then removes itself.
class OneShotTrigger : public Trigger {
public:
    void update(float dt) override;
};

/// Owns a trigger that stays in one place.
class TriggerFixedPositionHelper : public Node, public RangedTriggerDelegateProtocol {
public:
    /// Adds itself to `parent`.
    static Ref<TriggerFixedPositionHelper> create(Point position, int range, Node& parent);

    float triggerRange(Trigger&) override { return static_cast<float>(range_); }
    Point triggerPosition(Trigger&) override { return getPosition(); }

private:
    int range_ = 0;
};

}  // namespace ombrelast
