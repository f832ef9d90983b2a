#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class WelcomeWidget;

class WelcomeWidgetDelegate {
public:
    virtual ~WelcomeWidgetDelegate() = default;
    virtual void welcomeWidgetProfileButtonPressed(WelcomeWidget& widget) = 0;
};

/// The banner in the main menu's corner: the player's name, all the anchors they have earned, and the button that
/// opens the slot chooser.
class WelcomeWidget : public ColorNode {
public:
    /// False when its picture or font is missing.
    bool initWithDelegate(WelcomeWidgetDelegate* delegate);

    Menu* getMenu() const { return menu_; }
    LabelBMFont* getAnchorLabel() const { return anchorLabel_; }
    LabelBMFont* getPlayerNameLabel() const { return playerNameLabel_; }
    bool getTouchEnabled() const { return menu_->isTouchEnabled(); }
    void setTouchEnabled(bool enabled) { menu_->setTouchEnabled(enabled); }

    void updateFromPlayerProfile();
    void updateFromPlayerProfile(const std::string& name);

private:
    Ref<LabelBMFont> addLabel(float fractionOfWidth);
    void profileButtonPressed();

    Weak<WelcomeWidgetDelegate> delegate_;
    Ref<Menu> menu_;
    Ref<LabelBMFont> anchorLabel_;
    Ref<LabelBMFont> playerNameLabel_;
};

}  // namespace ombrelast
