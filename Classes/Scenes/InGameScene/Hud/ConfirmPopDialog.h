#pragma once

#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Extensions/Widgets/DimLayer.h"

namespace ombrelast {

class ConfirmPopDialog;

class ConfirmPopDelegate {
public:
    virtual ~ConfirmPopDelegate() = default;

    virtual void confirmYesPressed(ConfirmPopDialog& dialog) = 0;
    virtual void confirmNoPressed(ConfirmPopDialog& dialog) = 0;
};

/// A question with a yes and a no button, which darkens the screen and takes all touches. It can be answered once;
/// its delegate moves it in and out.
class ConfirmPopDialog : public CSDialog {
public:
    bool initWithDelegate(ConfirmPopDelegate* delegate);

    virtual std::string confirmMessage() const { return {}; }
    /// Leaves the shade behind the panel alone.
    void setOpacity(int opacity) override;

private:
    bool createQuitOptionsPanel();
    void addButton(const char* textKey, float captionAnchorY, bool yes);
    void answer(bool yes);
    void fadeBacgroundIn();
    void fadeBackgroundOut();

    ScreenSheets sheets_;
    Weak<ConfirmPopDelegate> delegate_;
    std::vector<Ref<Node>> fadingParts_;
    Ref<DimLayer> fadeLayer_;
};

class QuitConfirmPopDialog : public ConfirmPopDialog {
public:
    std::string confirmMessage() const override;
};

class ReplayConfirmPopDialog : public ConfirmPopDialog {
public:
    std::string confirmMessage() const override;
};

}  // namespace ombrelast
