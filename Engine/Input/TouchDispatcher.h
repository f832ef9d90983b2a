#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Input/Touch.h"

namespace engine {

/// Hands touches to their delegates: first to the targeted ones, then what none of those swallowed to the standard
/// ones. Within each kind the lower priority number comes first, and among equals the one registered last.
/// Delegates are observed, not owned, and may be added and removed by a handler.
class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Input {
        int id;
        Point location;  // design units
    };

    static TouchDispatcher& shared();

    /// Registering a delegate again, as the same kind, only changes its settings.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(const TouchDelegate* delegate);
    void setPriority(int priority, const TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;
    /// Empty when the delegate is not registered.
    std::optional<int> priorityOf(const TouchDelegate* delegate) const;
    /// The registered targeted delegates, in the order that a new touch is offered to them; none while events are
    /// not dispatched. The pointers live no longer than the call.
    std::vector<TouchDelegate*> targetedDelegates() const;

    /// Switching off cancels the touches that are down; they stay unreported until they are lifted.
    void setDispatchEvents(bool dispatch);
    bool isDispatchEvents() const { return dispatching_; }

    /// For hosts. Input for a touch that is not down is ignored, and so is a second press of one that is.
    void handle(Phase phase, std::span<const Input> inputs);
    void handle(Phase phase, int id, Point location);
    void cancelAllTouches();

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;
    struct Press {
        Ref<Touch> touch;
        Handlers claimants;
        bool swallowed = false;
    };

    void add(TouchDelegate* delegate, int priority, bool targeted, bool swallows);
    void sortHandlers();
    void offer(Press& press, const Handlers& handlers);
    void notifyClaimants(Phase phase, const Press& press);
    void notifyStandard(Phase phase, const Touches& touches, const Handlers& handlers);

    Handlers handlers_;
    std::vector<std::shared_ptr<Press>> presses_;
    bool dispatching_ = true;
};

}  // namespace engine
