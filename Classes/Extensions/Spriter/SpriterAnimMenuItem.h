#pragma once

#include "Classes/Extensions/Spriter/SpriterAnim.h"

namespace ombrelast {

class SpriterAnimMenuItem;

class SpriterAnimMenuItemDelegate {
public:
    virtual ~SpriterAnimMenuItemDelegate() = default;

    virtual void spriterAnimSelected(SpriterAnimMenuItem& item) = 0;
    virtual void spriterAnimUnselected(SpriterAnimMenuItem& item) = 0;
};

/// What the buttons and toggles of a Spriter menu share. An item is selected while a finger is on it, and may carry
/// a caption.
class SpriterAnimMenuItem : public SpriterAnim {
public:
    bool initWithSCMLXFile(const std::string& path, SpriterNode* parent = nullptr) override;
    void load() override;
    void cleanup() override;

    virtual void select();
    virtual void unselect();
    /// Both set `disabled` and `touchable`, and leave the animation as it is.
    virtual void enable();
    virtual void disable();

    // Points are in the item's space.
    virtual void touchDown(Point /*point*/) {}
    virtual void touchMove(Point /*point*/) {}
    virtual void touchUp(Point /*point*/) {}
    virtual void gotFocus() {}
    virtual void lostFocus() {}

    /// Replaces both captions, in the middle of the item and shrunk to fit it.
    void setMenuItemLabel(const std::string& text);
    LabelBMFont* getlabelNormal() const { return labelNormal_; }
    void setlabelNormal(LabelBMFont* label) { labelNormal_ = label; }
    LabelBMFont* getlabelPressed() const { return labelPressed_; }
    void setlabelPressed(LabelBMFont* label) { labelPressed_ = label; }
    /// How far the pressed caption sits above the normal one.
    int getlabelPressedOffset() const { return labelPressedOffset_; }
    void setlabelPressedOffset(int offset) { labelPressedOffset_ = offset; }
    /// A node of the game's that is hidden while the item is selected.
    Node* getpulseLabel() const { return pulseLabel_; }
    void setpulseLabel(Node* node) { pulseLabel_ = node; }

    /// Null unless the item is a direct child of its menu.
    SpriterAnimMenu* getparentMenu() const { return parentMenu_; }
    void setparentMenu(SpriterAnimMenu* menu);
    SpriterAnimMenuItemDelegate* getdelegate() const { return delegate_; }
    void setdelegate(SpriterAnimMenuItemDelegate* delegate) { delegate_ = delegate; }

    bool getdisabled() const { return disabled_; }
    void setdisabled(bool disabled) { disabled_ = disabled; }
    bool getselected() const { return selected_; }
    void setselected(bool selected) { selected_ = selected; }
    bool gettouchable() const { return touchable_; }
    void settouchable(bool touchable) { touchable_ = touchable; }
    bool getfocus() const { return focus_; }
    void setfocus(bool focus) { focus_ = focus; }
    /// A button with this set keeps its animation when it is pressed.
    bool getignoreTouches() const { return ignoreTouches_; }
    void setignoreTouches(bool ignore) { ignoreTouches_ = ignore; }

    /// Where a touch hits the item, in its own space: its box with the paddings, and never very small.
    Rect hitRect() const;
    // At a device scale of 1.
    int getpaddingTop() const { return paddingTop_; }
    void setpaddingTop(int padding) { paddingTop_ = padding; }
    int getpaddingLeft() const { return paddingLeft_; }
    void setpaddingLeft(int padding) { paddingLeft_ = padding; }
    int getpaddingBottom() const { return paddingBottom_; }
    void setpaddingBottom(int padding) { paddingBottom_ = padding; }
    int getpaddingRight() const { return paddingRight_; }
    void setpaddingRight(int padding) { paddingRight_ = padding; }

protected:
    void applyOpacity() override;

private:
    void showSelected(bool selected);

    Weak<SpriterAnimMenu> parentMenu_;
    Weak<SpriterAnimMenuItemDelegate> delegate_;
    Ref<LabelBMFont> labelNormal_;
    Ref<LabelBMFont> labelPressed_;
    Ref<Node> pulseLabel_;
    int labelPressedOffset_ = 0;
    int paddingTop_ = 0;
    int paddingLeft_ = 0;
    int paddingBottom_ = 0;
    int paddingRight_ = 0;
    bool disabled_ = false;
    bool selected_ = false;
    bool touchable_ = true;
    bool focus_ = false;
    bool ignoreTouches_ = false;
};

}  // namespace ombrelast
