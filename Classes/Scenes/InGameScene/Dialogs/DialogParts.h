#pragma once

// What the tutorial cards and the dialogs over a level are put together from.

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"

namespace ombrelast::DialogParts {

/// A point or offset that is written for the medium display class.
inline Point scaled(Point point) {
    return point * typeDevice();
}

/// An empty sprite stands in for a missing frame, so that the dialog can still be closed.
Ref<Sprite> picture(const std::string& frame);
Sprite& addPicture(Node& parent, const std::string& frame, Point position, int z = 0);

/// `width` is the line width at a device scale of 1; 0 keeps the text on one line.
LabelBMFont& addLabel(Node& parent, const std::string& text, const std::string& font, Point position, float width = 0,
                      TextAlignment alignment = TextAlignment::Left);

/// A button with the text of `textKey` in the large button fonts. Its caption stays put when it is pressed.
MenuItemWithImageAndText& addButton(Menu& menu, const std::string& frame, const std::string& pressedFrame,
                                    const char* textKey, Point position, MenuCallback callback);
inline MenuItemWithImageAndText& addButton(Menu& menu, const std::string& frame, const char* textKey, Point position,
                                           MenuCallback callback) {
    return addButton(menu, frame, frame, textKey, position, std::move(callback));
}

/// Reaches everything below the node, also the pictures of captioned buttons.
void setOpacityOfChildren(const Node& node, int opacity);

}  // namespace ombrelast::DialogParts
