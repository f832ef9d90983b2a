/*
 * Turns frame time into progress from 0 to 1 for `update`, and counts starts and stops so that an
 * interrupted action can tell.
 */
#include "Engine/Actions/Action.h"

#include "Engine/Scene/Node.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    firstStep_ = true;
    done_ = false;
    ++run_;
}

void Action::stop() {
    target_.reset();
    ++run_;
}

void Action::step(float dt) {
    if (done_ || !target_) return;
    if (!std::exchange(firstStep_, false)) elapsed_ += dt;
    done_ = elapsed_ >= duration_;
    update(done_ ? 1 : elapsed_ / duration_);
}

}  // namespace engine
