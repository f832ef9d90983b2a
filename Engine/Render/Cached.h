#pragma once

#include "Engine/Core/Object.h"

namespace engine {

/// A cache's hold on an object. After `loosen` the object lives only as long as someone else uses it, and the cache
/// still finds it until then.
template <class T>
class Cached {
public:
    Cached() = default;
    Cached(const Ref<T>& object) : owner_(object), observer_(object) {}

    /// Null when the object is gone. Asking for it counts as a use, so the cache holds it again.
    T* take() { return owner_ = observer_; }
    void loosen() { owner_.reset(); }

private:
    Ref<T> owner_;
    Weak<T> observer_;
};

}  // namespace engine
