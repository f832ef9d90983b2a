/*
 * Builds what the pages have in common: the menu, the selection mark and a hidden detail page with
 * a preview pane, a name and a description. initWithPiratePediaLayer makes these nodes and the
 * helpers for buttons, plates and previews work on them, so it has to run first. When an entry is
 * chosen, a page calls markSelected to uncover the details and showPreview to set the live model
 * into the pane.
 */
#include "Classes/Scenes/Piratepedia/PiratePediaPage.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/Piratepedia/PiratePediaLayer.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr int kGlowOpacity = 100;
constexpr int kPulseOpacity = 200;
constexpr float kPulseSeconds = 1;
constexpr float kDescriptionWidth = 320;

}  // namespace

void PiratePediaPage::initWithPiratePediaLayer(PiratePediaLayer& book) {
    piratePedia_ = &book;
    menu_ = Menu::create();
    menu_->setPosition({0, 0});
    addChild(menu_, 1);

    detailPage_ = ColorNode::create();
    detailPage_->setVisible(false);
    detailPage_->setPosition(scaled({216, 0}));
    // Undoes the scale that the detail page inherits from the book, so that its texts and preview
    // keep their size in any window. In a book scaled by 1.25 this is 0.8, and the two multiply to
    // 1.
    detailPage_->setScale(1 / book.getScale());
    addChild(detailPage_);

    selectionSprite_ = &addPicture(*this, "icon_tower_select.png", {});
    selectionSprite_->setVisible(false);
    selectionSprite_->runAction(
        repeatForever(sequence(fadeTo(kPulseSeconds, kPulseOpacity), fadeTo(kPulseSeconds, 255))));

    detailImage_ = &addPicture(*detailPage_, "anim_preview_pane.png", scaled({0, 150}));
    detailHeader_ = &addInkLabel(*detailPage_, "", {0, 40});
    detailText_ = &addInkLabel(*detailPage_, "", {0, 20});
    // Hung from its top edge, a longer description grows downwards and stays clear of the name
    // above it.
    detailText_->setAnchorPoint({0.5f, 1});
    detailText_->setAlignment(TextAlignment::Center);
    detailText_->setWidth(kDescriptionWidth * typeDevice());
}

Ref<Sprite> PiratePediaPage::litPicture(const std::string& frame) {
    Ref<Sprite> sprite = picture(frame);
    // The glow is the same picture laid exactly over itself. Added at 100 of 255, it brightens
    // each colour by about two fifths of its own value.
    Sprite& glow = addPicture(*sprite, frame, sprite->getContentSize().center());
    glow.setBlendFunc(kBlendAdditive);
    glow.setOpacity(kGlowOpacity);
    return sprite;
}

LabelBMFont& PiratePediaPage::addInkLabel(Node& parent, const std::string& text, Point position) {
    LabelBMFont& label = addLabel(parent, text, Fonts::piratePedia1_Font(), scaled(position));
    label.setColor(kInkColour);
    return label;
}

void PiratePediaPage::setFittedText(LabelBMFont& label, const std::string& text, float width) {
    const float room = width * typeDevice();
    label.setString(text);
    // Taking the larger of the two widths means a text is never enlarged, and an empty one does
    // not divide by zero. With room for 108, a text 144 wide is scaled by 0.75 and one 90 wide by
    // 1.
    label.setScale(room / std::max(label.getContentSize().width, room));
}

void PiratePediaPage::addHeader(const std::string& frame, Point position) {
    header_ = &addPicture(*this, frame, scaled(position));
}

MenuItemSprite& PiratePediaPage::addIconButton(const std::string& frame, Point position, int tag,
                                               MenuCallback callback) {
    const auto button = MenuItemSprite::create(picture(frame), litPicture(frame), std::move(callback));
    button->setPosition(position);
    menu_->addChild(button, 0, tag);
    return *button;
}

LabelBMFont& PiratePediaPage::addStat(const std::string& frame, Point position, Point labelAnchor) {
    Sprite& plate = addPicture(*detailPage_, frame, scaled(position));
    // The plate's size is already in points and addInkLabel scales what it is given, so the device
    // scale is divided out first. On a plate 200 wide at a device scale of 2, the fraction 0.6
    // gives 120, then 60, and the label lands at 120 again.
    return addInkLabel(plate, "", plate.getContentSize().at(labelAnchor.x, labelAnchor.y) / typeDevice());
}

void PiratePediaPage::markSelected(const Node& button) {
    // The menu lies at the page's origin, so a button's position holds for the mark as well,
    // though their parents differ.
    selectionSprite_->setPosition(button.getPosition());
    selectionSprite_->setVisible(true);
    detailPage_->setVisible(true);
}

void PiratePediaPage::showPreview(Node& preview, Point offset) {
    preview.setPosition(offset + detailImage_->getContentSize().at(0.5f, 0.4f));
    detailImage_->addChild(&preview, 1);
}

}  // namespace ombrelast
