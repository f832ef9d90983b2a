#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

/// Game-wide events by name. An observation ends with its observer, and may be added or removed by a handler: one
/// added during a post does not get that post.
class NotificationCenter {
public:
    /// Receives the posted object, which may be null.
    using Handler = std::function<void(Object*)>;

    static NotificationCenter& shared();

    /// Does nothing when `observer` already observes `name`.
    void addObserver(Object& observer, std::string_view name, Handler handler);
    void removeObserver(const Object& observer, std::string_view name);
    void removeAllObservers(const Object& observer);

    /// Calls the handlers at once, in the order they were added.
    void postNotification(std::string_view name, Object* object = nullptr);

private:
    struct Observation {
        Weak<Object> observer;
        std::string name;
        Handler handler;
    };

    std::vector<std::shared_ptr<Observation>> observations_;
};

}  // namespace engine
