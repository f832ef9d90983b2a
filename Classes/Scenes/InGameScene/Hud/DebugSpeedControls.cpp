/*
 * Changes the time scale of the shared scheduler from a row of buttons. init() builds them around
 * a label with the current scale and lays them out from the right. Plus and minus read the scale
 * and choose a step to suit it, while reset puts it back to 1.
 */
#include "Classes/Scenes/InGameScene/Hud/DebugSpeedControls.h"

#include "Classes/Application/Text/Fonts.h"

namespace ombrelast {
namespace {

void changeTimeScaleBy(float change) {
    // Stops at zero, where scheduled time stands still: 0.05 less 0.1 gives 0 and not a negative
    // pace.
    Scheduler::shared().setTimeScale(std::max(0.0f, Scheduler::shared().getTimeScale() + change));
}

std::string timeScaleText() {
    return format("%1.2f", static_cast<double>(Scheduler::shared().getTimeScale()));
}

}  // namespace

bool DebugSpeedControls::init() {
    label_ = LabelBMFont::create(timeScaleText(), Fonts::notEnoughToes_Font());
    if (!label_) return false;
    addDrawingSwitch();

    const Ref<MenuItem> plus = MenuItemImage::create("plus.png", "", &plusButtonTapped);
    const Ref<MenuItem> minus = MenuItemImage::create("minus.png", "", &minusButtonTapped);
    const Ref<MenuItem> reset = MenuItemImage::create("minus.png", "", [this] { resetButtonTapped(); });
    reset->setRotation(90);
    const Ref<Menu> menu = Menu::create({plus, minus, reset});
    menu->setPosition({0, 0});
    menu->addChild(label_);
    addChild(menu);

    const float s = typeDevice();
    const float y = 8 * s + plus->getContentSize().width / 2;
    float right = winSize().width - std::trunc(100 * s);
    // Each number is the sum of the gaps from the right up to that node, as `right` moves by the
    // widths alone: at a device scale of 1, 48 and 100 leave 52 between plus and label.
    const std::pair<Node*, float> rightToLeft[] = {{plus, 48}, {label_, 100}, {minus, 104}, {reset, 172}};
    for (const auto& [node, gaps] : rightToLeft) {
        const float width = node->getContentSize().width;
        node->setPosition({right - gaps * s - width / 2, y});
        if (node != label_) node->setScale(2 * s);
        right -= width;
    }
    return true;
}

/// Nothing listens to it.
void DebugSpeedControls::addDrawingSwitch() {
    const float s = typeDevice();
    const auto toggle = MenuItemToggle::create(
        {MenuItemImage::create("spongebob.png", ""), MenuItemImage::create("spongeboboff.png", "")});
    const Point half = toggle->getContentSize().center();
    const Ref<Menu> menu = Menu::create({toggle});
    menu->setPosition({8 * s + half.x, winSize().height - 68 * s - half.y});
    addChild(menu);
}

void DebugSpeedControls::plusButtonTapped() {
    const float scale = Scheduler::shared().getTimeScale();
    changeTimeScaleBy(scale < 0.5f ? 0.1f : scale < 1.5f ? 0.25f : scale < 3 ? 0.5f : 1);
}

void DebugSpeedControls::minusButtonTapped() {
    const float scale = Scheduler::shared().getTimeScale();
    // A limit belongs to the lower band here and to the upper one in plusButtonTapped(), so the
    // two undo each other: 1.25 goes up to 1.5, and 1.5 down to 1.25.
    changeTimeScaleBy(scale <= 0.5f ? -0.1f : scale <= 1.5f ? -0.25f : scale <= 3 ? -0.5f : -1);
}

void DebugSpeedControls::resetButtonTapped() {
    Scheduler::shared().setTimeScale(1);
    label_->setString(timeScaleText());
}

}  // namespace ombrelast
