/*
 * Makes pictures, labels and captioned buttons and adds them to a parent in one call. Each add
 * function hands back a reference to a child that its parent keeps alive, so the reference must
 * not be used once the child has been removed.
 */
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"

namespace ombrelast::DialogParts {

Ref<Sprite> picture(const std::string& frame) {
    const Ref<Sprite> sprite = Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : Sprite::create();
}

Sprite& addPicture(Node& parent, const std::string& frame, Point position, int z) {
    const Ref<Sprite> sprite = picture(frame);
    sprite->setPosition(position);
    parent.addChild(sprite, z);
    return *sprite;
}

LabelBMFont& addLabel(Node& parent, const std::string& text, const std::string& font, Point position, float width,
                      TextAlignment alignment) {
    const Ref<LabelBMFont> label = make<LabelBMFont>();
    // A width of 270 at a device scale of 2 breaks the lines at 540. The position is not scaled
    // here; callers do that with scaled().
    label->initWithString(text, font, width > 0 ? width * typeDevice() : LabelBMFont::kAutomaticWidth, alignment);
    label->setPosition(position);
    parent.addChild(label);
    return *label;
}

MenuItemWithImageAndText& addButton(Menu& menu, const std::string& frame, const std::string& pressedFrame,
                                    const char* textKey, Point position, MenuCallback callback) {
    const auto button = make<MenuItemWithImageAndText>();
    // picture() gives a sprite even for a missing frame, so neither image is null.
    button->initWithNormalSprite(picture(frame), picture(pressedFrame), nullptr, localized(textKey),
                                 Fonts::buttonsLargeA_Font(), Fonts::buttonsLargeB_Font());
    button->setCallback(std::move(callback));
    button->setLabelPressedOffset(0);
    button->setPosition(position);
    menu.addChild(button);
    return *button;
}

void setOpacityOfChildren(const Node& node, int opacity) {
    for (const Ref<Node>& child : node.getChildren()) {
        // Overwrites the child's own opacity, so a half-clear picture does not stay so after a
        // fade.
        child->setOpacity(opacity);
        setOpacityOfChildren(*child, opacity);
    }
}

}  // namespace ombrelast::DialogParts
