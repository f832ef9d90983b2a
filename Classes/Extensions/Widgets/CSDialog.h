#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The base of the pop-up windows: a layer with a menu of its own, which slides in from above and out again. Its
/// buttons see a touch before anything else does. Once a modal dialog's layer is given touches (one by one), it takes
/// all the rest.
class CSDialog : public LayerColor {
public:
    static constexpr int kDialogTouchPriority = -1128;
    static constexpr int kMenuTouchPriority = -1129;
    static constexpr int kMenuZOrder = 1000;
    static constexpr int kMenuTag = 8888;
    static constexpr float kSlideSeconds = 0.5f;

    bool initWithModal(bool modal);

    bool getIsModal() const { return isModal_; }
    Menu* getMenu() const { return menu_; }
    void setMenu(Menu* menu) { menu_ = menu; }
    bool getMenuTouchEnabled() const { return menuTouchEnabled_; }
    void setMenuTouchEnabled(bool enabled);

    /// The middle of the window.
    virtual Point targetPosition() const { return winSize().center(); }

    /// Slides in to the position that the dialog has.
    virtual void show();
    // Each of these slides the dialog out and then removes it.
    /// Upwards, with the menu disabled.
    virtual void close() { close2(); }
    void close2();
    /// Quickly downwards; the buttons go on working.
    virtual void closeDown();
    /// Upwards; the buttons go on working.
    void closeDown2();

    void onEnter() override;
    bool ccTouchBegan(Touch& /*touch*/) override { return true; }

private:
    Ref<Menu> menu_;
    bool isModal_ = false;
    bool menuTouchEnabled_ = false;
};

}  // namespace ombrelast
