/*
 * Keeps one sorted list of handlers, targeted and standard together, and one record for each touch
 * that is down. A press is offered to the targeted handlers in order, and those that claim it are
 * stored with the record, so later phases go straight to them. Touches left unswallowed are
 * gathered and sent to each standard handler in one call. Handlers may call back into the
 * dispatcher, so a dispatch works on a copied list and shared pointers.
 */
#include "Engine/Input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

struct TouchDispatcher::Handler {
    Weak<TouchDelegate> delegate;  // null once removed, which a dispatch under way sees
    int priority;
    bool targeted;
    bool swallows;
};

TouchDispatcher& TouchDispatcher::shared() {
    static auto& dispatcher = *new TouchDispatcher;
    return dispatcher;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    add(delegate, priority, true, swallowsTouches);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    add(delegate, priority, false, false);
}

void TouchDispatcher::add(TouchDelegate* delegate, int priority, bool targeted, bool swallows) {
    // Removal only nulls an entry; it leaves the list here, at the next registration.
    std::erase_if(handlers_, [](const auto& handler) { return !handler->delegate; });
    const Handler wanted{delegate, priority, targeted, swallows};
    const auto existing = std::ranges::find_if(
        handlers_, [&](const auto& handler) { return handler->delegate == delegate && handler->targeted == targeted; });
    if (existing == handlers_.end()) {
        // Put in front, a new handler stays ahead of its equals through the stable sort: A and
        // then B, both at priority 0, end up as B, A.
        handlers_.insert(handlers_.begin(), std::make_shared<Handler>(wanted));
    } else {
        **existing = wanted;
    }
    sortHandlers();
}

void TouchDispatcher::sortHandlers() {
    std::ranges::stable_sort(handlers_, {}, &Handler::priority);
}

void TouchDispatcher::removeDelegate(const TouchDelegate* delegate) {
    for (const auto& handler : handlers_) {
        // A dispatch or a claim may still hold the entry, and both skip it once its delegate is
        // null. Adding the delegate again makes a new entry, so touches it had claimed do not
        // return to it.
        if (handler->delegate == delegate) handler->delegate.reset();
    }
}

void TouchDispatcher::setPriority(int priority, const TouchDelegate* delegate) {
    for (const auto& handler : handlers_) {
        if (handler->delegate == delegate) handler->priority = priority;
    }
    sortHandlers();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return std::ranges::any_of(handlers_, [&](const auto& handler) { return handler->delegate == delegate; });
}

std::optional<int> TouchDispatcher::priorityOf(const TouchDelegate* delegate) const {
    for (const auto& handler : handlers_) {
        if (handler->delegate == delegate) return handler->priority;
    }
    return std::nullopt;
}

std::vector<TouchDelegate*> TouchDispatcher::targetedDelegates() const {
    std::vector<TouchDelegate*> delegates;
    if (!dispatching_) return delegates;
    for (const auto& handler : handlers_) {
        if (handler->targeted && handler->delegate) delegates.push_back(handler->delegate);
    }
    return delegates;
}

void TouchDispatcher::setDispatchEvents(bool dispatch) {
    dispatching_ = dispatch;
    // The flag falls first, so a press reported from inside a cancel handler is not taken up.
    if (!dispatch) cancelAllTouches();
}

void TouchDispatcher::cancelAllTouches() {
    std::vector<Input> inputs;
    // Collected beforehand, because `handle` erases each press as it goes. Passing the present
    // location makes the cancelled touch's delta zero.
    for (const auto& press : presses_) inputs.push_back({press->touch->getID(), press->touch->getLocation()});
    handle(Phase::Cancelled, inputs);
}

void TouchDispatcher::handle(Phase phase, int id, Point location) {
    const Input input{id, location};
    handle(phase, {&input, 1});
}

void TouchDispatcher::handle(Phase phase, std::span<const Input> inputs) {
    const Handlers handlers = handlers_;
    Touches unswallowed;
    for (const Input& input : inputs) {
        const auto down =
            std::ranges::find(presses_, input.id, [](const auto& press) { return press->touch->getID(); });
        std::shared_ptr<Press> press;
        if (phase == Phase::Began) {
            // A press that comes while dispatching is off leaves no record, so its moves and
            // release are ignored below even if dispatching has resumed by then.
            if (down != presses_.end() || !dispatching_) continue;
            press = presses_.emplace_back(std::make_shared<Press>());
            press->touch = make<Touch>(input.id, input.location);
            offer(*press, handlers);
        } else {
            if (down == presses_.end()) continue;
            press = *down;
            // Erased before the delegates hear of it, so a handler that cancels all touches does
            // not end this one twice. `press` keeps it alive meanwhile.
            if (phase != Phase::Moved) presses_.erase(down);
            press->touch->moveTo(input.location);
            notifyClaimants(phase, *press);
        }
        if (!press->swallowed) unswallowed.push_back(press->touch);
    }
    if (!unswallowed.empty()) notifyStandard(phase, unswallowed, handlers);
}

void TouchDispatcher::offer(Press& press, const Handlers& handlers) {
    for (const auto& handler : handlers) {
        // Checked on each turn, since a claim may swallow the touch and a handler may switch
        // dispatching off. If A claims without swallowing and then B swallows, both are claimants
        // and a later C is not asked.
        if (!dispatching_ || press.swallowed) return;
        if (!handler->targeted || !handler->delegate || !handler->delegate->ccTouchBegan(*press.touch)) continue;
        press.claimants.push_back(handler);
        press.swallowed = handler->swallows;
    }
}

void TouchDispatcher::notifyClaimants(Phase phase, const Press& press) {
    for (const auto& handler : press.claimants) {
        TouchDelegate* delegate = handler->delegate;
        if (!delegate) continue;
        if (phase == Phase::Moved) delegate->ccTouchMoved(*press.touch);
        if (phase == Phase::Ended) delegate->ccTouchEnded(*press.touch);
        if (phase == Phase::Cancelled) delegate->ccTouchCancelled(*press.touch);
    }
}

void TouchDispatcher::notifyStandard(Phase phase, const Touches& touches, const Handlers& handlers) {
    for (const auto& handler : handlers) {
        TouchDelegate* delegate = handler->delegate;
        if (!delegate || handler->targeted) continue;
        // A handler that started a scene change has taken the event from the rest.
        switch (dispatching_ ? phase : Phase::Cancelled) {
            case Phase::Began: delegate->ccTouchesBegan(touches); break;
            case Phase::Moved: delegate->ccTouchesMoved(touches); break;
            case Phase::Ended: delegate->ccTouchesEnded(touches); break;
            case Phase::Cancelled: delegate->ccTouchesCancelled(touches); break;
        }
    }
}

}  // namespace engine
