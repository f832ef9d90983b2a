/*
 * Adds a text label as an extra child of a Spriter widget, built by load() from the type data;
 * while there is no label, changes of text and opacity pass it by.
 */
#include "Classes/Extensions/Spriter/SpriterAnimBMFontLabel.h"

#include "Classes/Application/Text/Fonts.h"

namespace ombrelast {
namespace {

constexpr Color3B kPowerCountColor{170, 255, 13};

}  // namespace

void SpriterAnimBMFontLabel::load() {
    // Comes first because it sets the name compared below.
    SpriterAnim::load();
    auto* type = as<SpriterTTFLabelType>(getspriterTypeData());
    if (!type) return;
    if (getname() == "power_count") type->labelColor = kPowerCountColor;

    const std::string font = Fonts::getFontByName(type->fontName);
    // A font name that yields nothing falls back to the body font.
    label_ = LabelBMFont::create(type->labelText, font.empty() ? Fonts::body() : font, static_cast<float>(type->width),
                                 type->horzAlign);
    if (!label_) return;
    label_->setColor(type->labelColor);
    label_->setPosition(type->offset);
    addChild(label_);
}

void SpriterAnimBMFontLabel::cleanup() {
    removeChild(label_);
    SpriterAnim::cleanup();
}

void SpriterAnimBMFontLabel::setLabelText(const std::string& text) {
    if (label_) label_->setString(text);
}

void SpriterAnimBMFontLabel::applyOpacity() {
    SpriterAnim::applyOpacity();
    if (label_) label_->setOpacity(shownOpacity());
}

}  // namespace ombrelast
