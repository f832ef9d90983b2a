/*
 * Keeps one list of observations and calls the handlers whose name matches a post. Removal only
 * clears the observer link, and the dead entry stays until the next addObserver sweeps it out. A
 * post walks its own copy of the matching entries, so handlers may change the list.
 */
#include "Engine/Core/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static auto& center = *new NotificationCenter;
    return center;
}

void NotificationCenter::addObserver(Object& observer, std::string_view name, Handler handler) {
    std::erase_if(observations_, [](const auto& observation) { return !observation->observer; });
    for (const auto& observation : observations_) {
        if (observation->observer == &observer && observation->name == name) return;
    }
    observations_.push_back(
        std::make_shared<Observation>(Observation{&observer, std::string(name), std::move(handler)}));
}

void NotificationCenter::removeObserver(const Object& observer, std::string_view name) {
    for (const auto& observation : observations_) {
        if (observation->observer == &observer && observation->name == name) observation->observer.reset();
    }
}

void NotificationCenter::removeAllObservers(const Object& observer) {
    for (const auto& observation : observations_) {
        if (observation->observer == &observer) observation->observer.reset();
    }
}

void NotificationCenter::postNotification(std::string_view name, Object* object) {
    // Shared pointers keep a running handler alive even when it calls addObserver, which may erase
    // its entry from the list.
    std::vector<std::shared_ptr<Observation>> audience;
    for (const auto& observation : observations_) {
        if (observation->name == name) audience.push_back(observation);
    }
    for (const auto& observation : audience) {
        // Checked at the call, because an earlier handler in this post may have removed this
        // observer.
        if (observation->observer) observation->handler(object);
    }
}

}  // namespace engine
