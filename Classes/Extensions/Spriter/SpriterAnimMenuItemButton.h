#pragma once

#include "Classes/Extensions/Spriter/SpriterAnimMenuItem.h"

namespace ombrelast {

/// A button of a Spriter menu, with one animation at rest and one under a finger. Running its disabled animation
/// disables it.
class SpriterAnimMenuItemButton : public SpriterAnimMenuItem {
public:
    void load() override;
    void select() override;
    void unselect() override;
    void animationStarted() override;

    const std::string& getnormalAnimation() const { return normalAnimation_; }
    void setnormalAnimation(std::string name) { normalAnimation_ = std::move(name); }
    const std::string& getselectedAnimation() const { return selectedAnimation_; }
    void setselectedAnimation(std::string name) { selectedAnimation_ = std::move(name); }
    const std::string& getdisabledAnimation() const { return disabledAnimation_; }
    void setdisabledAnimation(std::string name) { disabledAnimation_ = std::move(name); }

private:
    void respondWith(const std::string& animation);

    std::string normalAnimation_;
    std::string selectedAnimation_;
    std::string disabledAnimation_;
};

}  // namespace ombrelast
