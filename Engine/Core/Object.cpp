#include "Engine/Core/Object.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveObjects = 0;

// Never destroyed, because links held in statics let go after every other static is gone.
std::vector<const Object*>& unowned() {
    static auto& objects = *new std::vector<const Object*>;
    return objects;
}

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
    if (life_) {
        life_->alive = false;
        dropLife(life_);
    }
}

void Object::collectUnowned() {
    auto& objects = unowned();
    // Destructors add to the list; owners go before what they owned.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object* object = objects[i];
        if (object->owners_ > 0) {
            object->queued_ = false;
            continue;
        }
        if (object->life_) object->life_->alive = false;
        delete object;
    }
    objects.clear();
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void Object::queueForCollection() const {
    queued_ = true;
    unowned().push_back(this);
}

Object::Life* Object::life() const {
    if (!life_) life_ = new Life;
    return life_;
}

void Object::dropLife(Life* life) {
    if (--life->holders == 0) delete life;
}

}  // namespace engine
