#pragma once

// The kinds of tutorial card. All but the first two are rows of one table.

#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"

namespace ombrelast {

/// The first card of the game: four tips, and the choice to read on or to skip to the level.
class TutorialDialog_Tips : public TutorialDialog {
public:
    TutorialDialog_Tips() : TutorialDialog(Tutorial::Tips) {}
    bool initWithDelegate(TutorialDialogDelegate* delegate) override;

private:
    void nextPressed();
};

/// Follows the tips: the four towers side by side.
class TutorialDialog_Towers : public TutorialDialog {
public:
    TutorialDialog_Towers() : TutorialDialog(Tutorial::Towers) {}
    bool initWithDelegate(TutorialDialogDelegate* delegate) override;
};

/// A picture with a heading, a text and one button. Some lead on to a guided step (see GuidedSteps.h).
class TutorialInfoDialog : public TutorialDialog {
public:
    explicit TutorialInfoDialog(Tutorial::Id id) : TutorialDialog(id) {}
    /// False when the id is not that of such a card.
    bool initWithDelegate(TutorialDialogDelegate* delegate) override;
    void doCloseAction() override;

private:
    struct Card;

    static const Card* cardWithId(int id);
    void addTexts(const Card& card);
};

/// The one card that is shown on the world map.
class TutorialDialog_AcesUnlocked : public TutorialInfoDialog {
public:
    TutorialDialog_AcesUnlocked() : TutorialInfoDialog(Tutorial::AcesUnlocked) {}
};

}  // namespace ombrelast
