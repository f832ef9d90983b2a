#pragma once

namespace ombrelast {

class TutorialDialog;

/// The screen over which a tutorial card is shown.
class TutorialDialogDelegate {
public:
    virtual ~TutorialDialogDelegate() = default;

    virtual void tutorialDialogClosing(TutorialDialog& dialog) = 0;
};

}  // namespace ombrelast
