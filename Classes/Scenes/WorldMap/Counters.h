#pragma once

#include "Classes/Application/Utils.h"

namespace ombrelast {

// The world map's three balances. Each reads the profile every frame, so that a shop need only write it.

/// The pulsing pip on the tech tree's button: the anchors left to spend. It is hidden while there are none.
class TechUpgradeAnchorWidget : public Sprite {
public:
    /// Places it for being added to `button`.
    bool initWithParent(const Node& button);
    LabelBMFont* getLabel() const { return label_; }

private:
    void updateWidget();
    void animatePip();
    void stopPip();

    Ref<LabelBMFont> label_;
};

/// All anchors ever earned, in the top left corner of the window.
class PlayMenuAnchorWidget : public ColorNode {
public:
    static Ref<PlayMenuAnchorWidget> createMenuAnchorWidget(int anchors);
    void setAnchors(int anchors);
    void update(float dt) override;

private:
    ScreenSheets sheets_;
    Ref<LabelBMFont> label_;
};

/// The toes in the player's purse.
class PlayMenuToesWidget : public Sprite {
public:
    static Ref<PlayMenuToesWidget> create();
    void setToes(int toes);

private:
    void updateToes();

    ScreenSheets sheets_;
    Ref<LabelBMFont> label_;
};

}  // namespace ombrelast
