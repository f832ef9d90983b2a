#pragma once

#include "Classes/Extensions/Spriter/SpriterAnimMenuItem.h"

namespace ombrelast {

/// A switch of a Spriter menu, which goes on to the next of its named states at each release. Running its disabled
/// animation disables it and leaves it without a state; one without a state takes up the state whose normal animation
/// is started.
class SpriterAnimMenuItemToggle : public SpriterAnimMenuItem {
public:
    static constexpr int kNoState = -1;

    void load() override;
    void cleanup() override;
    void select() override;
    void unselect() override;
    void touchUp(Point) override { nextState(); }
    void animationStarted() override;

    void addSubState(SpriterToggleState state) { subStates_.push_back(std::move(state)); }
    const std::vector<SpriterToggleState>& getsubStates() const { return subStates_; }
    void nextState();
    void previousState();
    /// An unknown name changes nothing.
    void setToggleState(std::string_view name);
    /// The current state's name; empty without one.
    std::string toggleState() const;

    int getselectedIndex() const { return selectedIndex_; }
    void setselectedIndex(int index) { selectedIndex_ = index; }
    /// Null without a state.
    const SpriterToggleState* getcurrentState() const;
    const SpriterToggleState* selectedItem() const { return getcurrentState(); }

    const std::string& getdisabledAnim() const { return disabledAnim_; }
    void setdisabledAnim(std::string name) { disabledAnim_ = std::move(name); }

private:
    void enterState(int index);
    int stateCount() const { return static_cast<int>(subStates_.size()); }

    std::vector<SpriterToggleState> subStates_;
    int selectedIndex_ = kNoState;
    std::string disabledAnim_;
};

}  // namespace ombrelast
