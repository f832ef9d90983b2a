/*
 * Steps a menu switch through its named states, held as an index into subStates_; kNoState or an
 * index out of range counts as no state. nextState and previousState go through enterState, while
 * animationStarted can set or clear the index from the animation that is running. The list is
 * filled through addSubState, not by load.
 */
#include "Classes/Extensions/Spriter/SpriterAnimMenuItemToggle.h"

namespace ombrelast {

void SpriterAnimMenuItemToggle::load() {
    SpriterAnimMenuItem::load();
    if (const auto* type = as<SpriterToggleType>(getspriterTypeData())) disabledAnim_ = type->disabledAnimation;
}

void SpriterAnimMenuItemToggle::cleanup() {
    subStates_.clear();
    selectedIndex_ = kNoState;
    disabledAnim_.clear();
    SpriterAnimMenuItem::cleanup();
}

void SpriterAnimMenuItemToggle::select() {
    // Read before the base call, so that the test below sees the value from before this select.
    const bool wasSelected = getselected();
    SpriterAnimMenuItem::select();
    const SpriterToggleState* state = getcurrentState();
    if (state && !getdisabled() && !wasSelected) runAnimation(state->selectedState);
}

void SpriterAnimMenuItemToggle::unselect() {
    SpriterAnimMenuItem::unselect();
    const SpriterToggleState* state = getcurrentState();
    if (state && !getdisabled() && !isCurrentAnimation(state->normalState)) runAnimation(state->normalState);
}

void SpriterAnimMenuItemToggle::animationStarted() {
    if (isCurrentAnimation(disabledAnim_)) {
        selectedIndex_ = kNoState;
        disable();
    } else if (!getcurrentState()) {
        for (int index = 0; index < stateCount(); ++index) {
            if (isCurrentAnimation(subStates_[index].normalState)) selectedIndex_ = index;
        }
    }
}

// With three states, index 2 wraps to 0; without a current state it starts at 0.
void SpriterAnimMenuItemToggle::nextState() {
    enterState(getcurrentState() && selectedIndex_ + 1 < stateCount() ? selectedIndex_ + 1 : 0);
}

// With three states, index 0 or no state leads to 2; an empty list gives -1, but enterState
// returns before using it.
void SpriterAnimMenuItemToggle::previousState() {
    enterState(getcurrentState() && selectedIndex_ > 0 ? selectedIndex_ - 1 : stateCount() - 1);
}

void SpriterAnimMenuItemToggle::enterState(int index) {
    if (subStates_.empty()) return;
    // Set before the animation runs, so that animationStarted finds a current state and does not
    // search for one.
    selectedIndex_ = index;
    runAnimation(subStates_[index].normalState);
}

void SpriterAnimMenuItemToggle::setToggleState(std::string_view name) {
    const auto state = std::ranges::find(subStates_, name, &SpriterToggleState::name);
    if (state == subStates_.end()) return;
    selectedIndex_ = static_cast<int>(state - subStates_.begin());
    unselect();
}

std::string SpriterAnimMenuItemToggle::toggleState() const {
    const SpriterToggleState* state = getcurrentState();
    return state ? state->name : "";
}

const SpriterToggleState* SpriterAnimMenuItemToggle::getcurrentState() const {
    return selectedIndex_ >= 0 && selectedIndex_ < stateCount() ? &subStates_[selectedIndex_] : nullptr;
}

}  // namespace ombrelast
