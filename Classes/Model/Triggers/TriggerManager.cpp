/*
 * Keeps two tables: a serial number for each enrolled trigger, which gives its age, and for each
 * held unit the triggers that hold it. A trigger that does not stack asks canAddEnemy, which reads
 * both tables, while hold and release keep the second one current. Withdrawing a trigger touches
 * only the first, so the checks by class name skip holders that have no serial.
 */
#include "Classes/Model/Triggers/TriggerManager.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Triggers/Trigger.h"

namespace ombrelast {

TriggerManager& TriggerManager::sharedTriggerManager() {
    static TriggerManager& manager = *new TriggerManager;
    return manager;
}

void TriggerManager::addTrigger(Trigger& trigger) {
    // Adding a trigger again keeps its first serial, because emplace leaves an existing entry
    // alone.
    serials_.emplace(&trigger, nextSerial_++);
}

void TriggerManager::setActiveTriggers(std::span<const Ref<Trigger>> triggers) {
    for (const Ref<Trigger>& trigger : triggers) addTrigger(*trigger);
}

void TriggerManager::removeTrigger(Trigger& trigger) {
    serials_.erase(&trigger);
}

void TriggerManager::removeAllTriggers() {
    serials_.clear();
}

std::vector<Ref<Trigger>> TriggerManager::getActiveTriggers() const {
    std::vector<Ref<Trigger>> triggers;
    for (const auto& [trigger, serial] : serials_) triggers.push_back(trigger);
    std::ranges::sort(triggers, {}, [this](const Ref<Trigger>& trigger) { return serials_.at(trigger); });
    return triggers;
}

bool TriggerManager::canAddEnemy(Enemy& enemy, Trigger& trigger) {
    if (trigger.isStackingAllowed()) return true;
    Trigger* newest = nullptr;
    for (Trigger* holder : holdersOf(enemy)) {
        if (holder == &trigger || holder->getClassName() != trigger.getClassName() || !serials_.contains(holder))
            continue;
        // Only enrolled holders get this far, as at() would throw for the others.
        if (!newest || serials_.at(holder) > serials_.at(newest)) newest = holder;
    }
    if (!newest) return true;
    if (!trigger.canRemoveEnemy(enemy, *newest)) return false;
    // This waits until the loop is over, since a release edits the vector that the loop's span
    // looks into.
    newest->removeEnemy(enemy);
    return true;
}

bool TriggerManager::isEnemy(const Enemy& enemy, std::string_view className) const {
    const auto isOfKind = [&](Trigger* holder) {
        return holder->getClassName() == className && serials_.contains(holder);
    };
    // A single holder gives false, even when it is the one asking.
    return std::ranges::count_if(holdersOf(enemy), isOfKind) > 1;
}

bool TriggerManager::isHeldBy(const Enemy& enemy, const Trigger& trigger) const {
    return Utils::contains(holdersOf(enemy), &trigger);
}

std::span<Trigger* const> TriggerManager::holdersOf(const Enemy& enemy) const {
    const auto holders = holders_.find(&enemy);
    return holders == holders_.end() ? std::span<Trigger* const>() : holders->second;
}

void TriggerManager::hold(const Enemy& enemy, Trigger& trigger) {
    holders_[&enemy].push_back(&trigger);
}

void TriggerManager::release(const Enemy& enemy, Trigger& trigger) {
    std::vector<Trigger*>& holders = holders_[&enemy];
    std::erase(holders, &trigger);
    // Drops the entry that operator[] may just have made for a unit nobody held.
    if (holders.empty()) holders_.erase(&enemy);
}

}  // namespace ombrelast
