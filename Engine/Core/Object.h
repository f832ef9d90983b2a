#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Weak;
template <class T, class... Args>
Ref<T> make(Args&&... args);

/// The base of everything that is reference counted. An object made with `make` lives while a `Ref` holds it, and is
/// destroyed at the end of the frame in which the last one goes. An object that lives elsewhere (a singleton, a
/// test's local) can be pointed at by `Ref` and `Weak` too, but is never destroyed by them.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Destroys the objects that no `Ref` holds any more. The director calls it at the end of each frame.
    static void collectUnowned();
    static std::size_t liveCount();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    /// Shared between an object and its observers, and outlives the object while any of them is left.
    struct Life {
        std::uint32_t holders = 1;
        bool alive = true;
    };

    void addOwner() const { ++owners_; }
    void dropOwner() const {
        if (--owners_ == 0 && managed_ && !queued_) queueForCollection();
    }
    void queueForCollection() const;
    Life* life() const;
    static void dropLife(Life* life);

    /// The counted object behind `pointer`, which may point at an interface of it.
    template <class T>
    static const Object* behind(const T* pointer) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return pointer;
        } else {
            return pointer ? &dynamic_cast<const Object&>(*pointer) : nullptr;
        }
    }

    mutable Life* life_ = nullptr;
    mutable std::uint32_t owners_ = 0;
    mutable bool queued_ = false;
    bool managed_ = false;
};

/// An owning link. `T` is an `Object` or an interface that an `Object` implements, and need only be declared where
/// the link is merely stored. It converts to `T*`, which stays good until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* pointer) : Ref(pointer, Object::behind(pointer)) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.pointer_, other.object_) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Weak<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->dropOwner();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }
    void reset() { *this = nullptr; }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;

    Ref(T* pointer, const Object* object) : pointer_(pointer), object_(object) {
        if (object_) object_->addOwner();
    }
    void swap(Ref& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

/// A link that observes without owning, and reads null once its object is destroyed. `T` is as for `Ref`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(U* pointer)
        : Weak(pointer, pointer ? Object::behind(pointer)->life() : nullptr) {}
    Weak(const Weak& other) : Weak(other.pointer_, other.life_) {}
    Weak(Weak&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(other.get(), other.life_) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Ref<U>& other)
        : Weak(other.pointer_, other.object_ ? other.object_->life() : nullptr) {}
    ~Weak() {
        if (life_) Object::dropLife(life_);
    }

    Weak& operator=(Weak other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return life_ && life_->alive ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    template <class U>
    friend class Weak;

    Weak(T* pointer, Object::Life* life) : pointer_(pointer), life_(life) {
        if (life_) ++life_->holders;
    }
    void swap(Weak& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(life_, other.life_);
    }

    T* pointer_ = nullptr;
    Object::Life* life_ = nullptr;
};

/// Constructs a counted object.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->managed_ = true;
    return object;
}

/// The usual body of a `create` function: constructs a `T` and calls its `init` with the arguments. Null when that
/// fails.
template <class T, class... Args>
Ref<T> makeWithInit(Args&&... args) {
    Ref<T> object = make<T>();
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    return object;
}

/// `dynamic_cast` for pointers and both kinds of link: `as<Sprite>(getChildByTag(1))`.
template <class T, class U>
T* as(U* pointer) {
    return dynamic_cast<T*>(pointer);
}
template <class T, class U>
T* as(const Ref<U>& link) {
    return dynamic_cast<T*>(link.get());
}
template <class T, class U>
T* as(const Weak<U>& link) {
    return dynamic_cast<T*>(link.get());
}

}  // namespace engine
