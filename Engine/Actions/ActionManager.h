#pragma once

#include <vector>

#include "Engine/Actions/Action.h"

namespace engine {

/// The actions that one node is running, in the order they were started.
class ActionList {
public:
    ~ActionList();

    /// `paused` counts only when the list is empty.
    void add(Action& action, Node& node, bool paused);
    void remove(const Action* action);
    void clear();
    Action* findByTag(int tag) const;
    int count() const;
    void setPaused(bool paused) { paused_ = paused; }

private:
    friend class ActionManager;

    /// False once the list is empty.
    bool step(float dt);

    struct Entry {
        Ref<Action> action;  // null once removed, until the next step closes the gap
        unsigned long startedInStep;
    };

    std::vector<Entry> entries_;
    bool paused_ = false;
    bool enrolled_ = false;
};

/// Steps the actions of all nodes, once in each step of the scheduler. An action started during this pass takes its
/// first step in the next one.
class ActionManager {
public:
    static ActionManager& shared();

    void update(float dt);
    /// Seconds processed since the program started, whatever was paused.
    float getTotalTime() const { return static_cast<float>(totalTime_); }

private:
    friend class ActionList;

    std::vector<Weak<Node>> nodes_;
    double totalTime_ = 0;
    unsigned long steps_ = 0;
};

}  // namespace engine
