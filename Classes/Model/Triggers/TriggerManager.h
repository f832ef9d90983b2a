#pragma once

#include <span>
#include <unordered_map>

#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;
class Trigger;

/// Knows the live triggers and which of them hold each unit, and so can keep the kinds that do not stack from acting
/// on one unit twice. Triggers enrol and withdraw by themselves.
class TriggerManager {
public:
    static TriggerManager& sharedTriggerManager();

    void addTrigger(Trigger& trigger);
    /// Adds them after those that it has.
    void setActiveTriggers(std::span<const Ref<Trigger>> triggers);
    void removeTrigger(Trigger& trigger);
    /// Forgets them without ending them.
    void removeAllTriggers();
    int count() const { return static_cast<int>(serials_.size()); }
    /// Oldest first.
    std::vector<Ref<Trigger>> getActiveTriggers() const;

    /// Whether the trigger may have the unit. When it may only by taking it from another of its kind, it is taken.
    bool canAddEnemy(Enemy& enemy, Trigger& trigger);
    /// Whether more than one trigger of that kind holds the unit.
    bool isEnemy(const Enemy& enemy, std::string_view className) const;

private:
    friend class Trigger;

    bool isHeldBy(const Enemy& enemy, const Trigger& trigger) const;
    std::span<Trigger* const> holdersOf(const Enemy& enemy) const;
    void hold(const Enemy& enemy, Trigger& trigger);
    void release(const Enemy& enemy, Trigger& trigger);

    std::unordered_map<Trigger*, std::uint64_t> serials_;
    std::unordered_map<const Enemy*, std::vector<Trigger*>> holders_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace ombrelast
