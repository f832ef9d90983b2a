#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Widgets/CSDialog.h"

namespace ombrelast {

class FacebookWidget;

class FacebookWidgetDelegate {
public:
    virtual ~FacebookWidgetDelegate() = default;

    virtual void facebookWidgetFacebookButtonPressed(FacebookWidget& widget) = 0;
    virtual void facebookWidgetCloseButtonPressed() = 0;
};

/// A panel that invites the player to share something about a level. It only draws itself and reports its buttons,
/// which work once `setMenuTouchEnabled` has been called.
class FacebookWidget : public CSDialog {
public:
    bool initWithDelegate(FacebookWidgetDelegate* delegate, int level);

    int getLevel() const { return level_; }
    void facebookButtonPressed();
    void closeButtonPressed();

protected:
    virtual void createFacebookPanel() = 0;

private:
    ScreenSheets sheets_;
    Weak<FacebookWidgetDelegate> delegate_;
    int level_ = 0;
};

/// The panel of a won level: its painting, a line of text and the share button.
class FacebookWidgetBoss : public FacebookWidget {
protected:
    void createFacebookPanel() override;
};

}  // namespace ombrelast
