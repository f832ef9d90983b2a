/*
 * Steps the running actions: the manager counts a pass, then has the list of each enrolled node
 * step its entries. A list enrols its node when it gets an action, and drops out once a step
 * leaves it empty. Removal only blanks an entry, so indices stay valid during a pass, and the list
 * closes the gaps at the end of its own step.
 */
#include "Engine/Actions/ActionManager.h"

#include <algorithm>

#include "Engine/Scene/Node.h"

namespace engine {

ActionList::~ActionList() {
    clear();
}

void ActionList::add(Action& action, Node& node, bool paused) {
    ActionManager& manager = ActionManager::shared();
    if (std::ranges::none_of(entries_, [](const Entry& entry) { return entry.action != nullptr; })) paused_ = paused;
    // Enrolled once only, or the list would be stepped twice in a pass.
    if (!std::exchange(enrolled_, true)) manager.nodes_.emplace_back(&node);
    entries_.push_back({&action, manager.steps_});
    action.startWithTarget(&node);
}

void ActionList::remove(const Action* action) {
    if (!action) return;
    const auto entry = std::ranges::find_if(entries_, [action](const Entry& each) { return each.action == action; });
    if (entry != entries_.end()) std::exchange(entry->action, nullptr)->stop();
}

void ActionList::clear() {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (const Ref<Action> action = std::exchange(entries_[i].action, nullptr)) action->stop();
    }
}

Action* ActionList::findByTag(int tag) const {
    for (const Entry& entry : entries_) {
        if (entry.action && entry.action->getTag() == tag) return entry.action;
    }
    return nullptr;
}

int ActionList::count() const {
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const Entry& entry) { return entry.action != nullptr; }));
}

bool ActionList::step(float dt) {
    const unsigned long now = ActionManager::shared().steps_;
    // By index: a call may add entries, and blank any.
    for (std::size_t i = 0; i < entries_.size() && !paused_; ++i) {
        Action* action = entries_[i].action;
        if (!action || entries_[i].startedInStep == now) continue;
        action->step(dt);
        // The entry is tested first: if the step removed the action, the pointer may no longer be
        // valid.
        if (entries_[i].action && action->isDone()) std::exchange(entries_[i].action, nullptr)->stop();
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.action; });
    // A paused list that still holds actions stays enrolled, ready to go on.
    enrolled_ = !entries_.empty();
    return enrolled_;
}

ActionManager& ActionManager::shared() {
    static auto& manager = *new ActionManager;
    return manager;
}

void ActionManager::update(float dt) {
    totalTime_ += dt;
    ++steps_;
    // Nodes enrolled during the pass lie beyond `count` and wait for the next one.
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        Node* node = nodes_[i];
        if (node && !node->actions_.step(dt)) nodes_[i].reset();
    }
    std::erase_if(nodes_, [](const Weak<Node>& node) { return !node; });
}

}  // namespace engine
