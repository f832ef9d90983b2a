#pragma once

// The buttons of a `Menu`. All are anchored at their centre and hit by their content size.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Render/SpriteFrame.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/Label.h"

namespace engine {

class MenuItem;

/// What an item does when it is tapped. It is made from a function that takes the item, or one that takes nothing.
class MenuCallback {
public:
    MenuCallback() = default;
    MenuCallback(std::nullptr_t) {}
    template <class Function>
    requires std::is_invocable_v<Function&> MenuCallback(Function function)
        : function_([function](MenuItem&) mutable { function(); }) {}
    template <class Function>
    requires std::is_invocable_v<Function&, MenuItem&> MenuCallback(Function function)
        : function_(std::move(function)) {}

    void operator()(MenuItem& sender) const {
        if (function_) function_(sender);
    }

private:
    std::function<void(MenuItem&)> function_;
};

/// A button with no look of its own. Opacity and colour reach its children.
class MenuItem : public Node {
public:
    static Ref<MenuItem> create(MenuCallback callback = {});
    MenuItem();

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }

    /// The finger came onto the item, and left it or was lifted.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    /// Runs the callback, unless the item is disabled.
    virtual void activate();

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

/// A button that shows one of up to three nodes, which become its children in the order given, anchored at their
/// lower left. The normal image stands in for a missing one, and gives the item its size. One node may serve twice.
/// Opacity and colour reach the images only.
class MenuItemSprite : public MenuItem {
public:
    static Ref<MenuItemSprite> create(Node* normal, Node* selected, MenuCallback callback = {});
    static Ref<MenuItemSprite> create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    MenuItemSprite() { setCascading(false); }

    void initWithNormalSprite(Node* normal, Node* selected, Node* disabled = nullptr, MenuCallback callback = {});

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(selected_, image); }
    void setDisabledImage(Node* image) { replaceImage(disabled_, image); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(int opacity) override;
    void setColor(Color3B color) override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showCurrentImage();

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

/// A sprite button that makes its own sprites from frames.
class MenuItemImage : public MenuItemSprite {
public:
    /// Without images.
    static Ref<MenuItemImage> create(MenuCallback callback = {});
    /// From the names of sprite frames; the second may be empty. A missing frame is reported and left out.
    static Ref<MenuItemImage> create(const std::string& normalFrame, const std::string& selectedFrame,
                                     MenuCallback callback = {});

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

/// A text button. It grows while it is pressed, and is grey while it is disabled.
class MenuItemLabel : public MenuItem {
public:
    static Ref<MenuItemLabel> create(Label* label, MenuCallback callback = {});
    void initWithLabel(Label* label, MenuCallback callback = {});

    Label* getLabel() const { return label_; }
    /// The item takes the size of the new text.
    void setString(const std::string& text);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void zoomTo(float scale);

    Ref<Label> label_;
    Ref<Action> zoom_;
    float restingScale_ = 1;
    Color3B enabledColor_;
};

/// A button that shows one of several items, its only child of them, and moves on to the next before its callback.
class MenuItemToggle : public MenuItem {
public:
    using Items = std::vector<Ref<MenuItem>>;

    static Ref<MenuItemToggle> create(Items items, MenuCallback callback = {});
    /// Starts with the first item.
    void initWithItems(Items items, MenuCallback callback = {});

    int getSelectedIndex() const { return index_; }
    /// Shows that item, centred, and takes its size. Runs no callback; an index without an item is ignored.
    virtual void setSelectedIndex(int index);
    /// Null when there are no items.
    MenuItem* selectedItem() const;
    const Items& getSubItems() const { return items_; }

    void selected() override;
    void unselected() override;
    void activate() override;
    void setEnabled(bool enabled) override;
    void setOpacity(int opacity) override;

private:
    void show(int index);

    Items items_;
    int index_ = 0;
};

}  // namespace engine
