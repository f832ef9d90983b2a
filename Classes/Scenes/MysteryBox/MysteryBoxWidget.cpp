/*
 * Makes a menu button whose normal picture is a live chest and lays a ribbon with curved text
 * across its lower part.
 */
#include "Classes/Scenes/MysteryBox/MysteryBoxWidget.h"

#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {

Ref<MysteryBoxWidget> MysteryBoxWidget::initWithTarget(MenuCallback callback) {
    auto widget = make<MysteryBoxWidget>();
    widget->chest_ = MysteryBoxChest::create();
    // No pressed or disabled picture is given; the chest brings its own animation.
    widget->initWithNormalSprite(widget->chest_, nullptr, nullptr, std::move(callback));
    Sprite& ribbon =
        DialogParts::addPicture(*widget, "mystery_box_label.png", widget->getContentSize().at(0.5f, 0.22f));
    ribbon.addChild(CurvedText::curvedTextWithButtonCurve(ribbon, localized("MYSTERY_BOX_HEADING")), 1);
    return widget;
}

}  // namespace ombrelast
