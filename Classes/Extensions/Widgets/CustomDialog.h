#pragma once

#include "Classes/Extensions/Widgets/CSDialog.h"

namespace ombrelast {

class CustomDialog;

class CustomDialogDelegate {
public:
    virtual ~CustomDialogDelegate() = default;
    virtual void dialogClosing(CustomDialog& dialog) = 0;
};

/// A message box: a frame centred on the dialog's origin, a header, a message and perhaps a dismiss button.
class CustomDialog : public CSDialog {
public:
    /// False when the background frame is missing.
    bool initWithDelegate(CustomDialogDelegate* delegate, const std::string& backgroundFrame, bool withDismissButton,
                          const std::string& header, const std::string& message);

    CustomDialogDelegate* getDelegate() const { return delegate_; }
    void setDelegate(CustomDialogDelegate* delegate) { delegate_ = delegate; }
    Sprite* getBackground() const { return background_; }
    LabelBMFont* getHeaderLabel() const { return headerLabel_; }
    LabelBMFont* getMessageLabel() const { return messageLabel_; }
    /// Null unless it was asked for.
    MenuItemSprite* getDismissButton() const { return dismissButton_; }
    bool isClosing() const { return closing_; }

    /// Slides in to the middle of the window.
    void show() override;
    /// Tells the delegate, once.
    void close() override;
    virtual void dismissButtonPressed();

private:
    void addDismissButton();
    bool addLabels(const std::string& header, const std::string& message);

    bool closing_ = false;
    Weak<CustomDialogDelegate> delegate_;
    Ref<Sprite> background_;
    Ref<LabelBMFont> headerLabel_;
    Ref<LabelBMFont> messageLabel_;
    Ref<MenuItemSprite> dismissButton_;
};

}  // namespace ombrelast
