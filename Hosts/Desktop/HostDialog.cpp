#include "Hosts/Desktop/HostDialog.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utilities/Shapes.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"

namespace ombrelast {
namespace {

constexpr const char* kPanel = "delete_user_panel.png";
constexpr const char* kSheet = "profile";
/// The large button of the reset question, which holds a long answer.
constexpr const char* kButton = "button_gmt_a.png";

constexpr float kVeilSeconds = 0.4f;
// In units of the medium display class.
constexpr float kButtonGap = 16;
/// Of a button's width, left free beside its caption.
constexpr float kCaptionRim = 84;
/// From the panel's top edge to below the skulls on its rim.
constexpr float kOrnamentDepth = 72;
constexpr float kTextMargin = 25;
constexpr float kTextGap = 12;
/// A text that does not fit is shrunk by this much at a time, at most so many times.
constexpr float kFitStep = 0.95f;
constexpr int kFitTries = 12;

}  // namespace

Ref<HostDialog> HostDialog::create(const std::string& title, const std::string& text,
                                   const std::vector<std::string>& buttons, std::function<void(int button)> pressed) {
    auto dialog = make<HostDialog>();
    if (!dialog->initWithTexts(title, text, buttons)) return nullptr;
    dialog->pressed_ = std::move(pressed);
    return dialog;
}

bool HostDialog::initWithTexts(const std::string& title, const std::string& text,
                               const std::vector<std::string>& buttons) {
    if (!sheets_.load(kSheet) || !initWithDelegate(nullptr, kPanel, false, title, text)) return false;
    addButtons(buttons);
    placeTexts();
    setTouchPriority(kTouchPriority);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void HostDialog::addButtons(const std::vector<std::string>& captions) {
    for (size_t index = 0; index < captions.size(); ++index) {
        const auto button = MenuItemWithImageAndText::createWithImageFile(
            kButton, captions[index], Fonts::buttonsLargeA_Font(), Fonts::buttonsLargeB_Font(),
            [this, index] { press(static_cast<int>(index)); });
        if (!button) continue;
        // The caption's flourishes reach past its advance, so a long one keeps a wider rim than the game's buttons.
        const float room = button->getContentSize().width - kCaptionRim * typeDevice();
        for (LabelBMFont* caption : {button->getLabel(), button->getSelectedLabel()}) {
            if (caption && caption->getContentSize().width * caption->getScale() > room)
                caption->setScale(room / caption->getContentSize().width);
        }
        getMenu()->addChild(button);
    }
    // Across the panel's lower edge, as the reset question has its button.
    getMenu()->alignItemsHorizontally(kButtonGap * typeDevice());
    getMenu()->setPosition(Utils::getAnchoredPosition(getBackground(), {0.5f, 0}));
}

void HostDialog::placeTexts() {
    const float s = typeDevice();
    const Size panel = getBackground()->getContentSize();
    const float width = panel.width - 2 * kTextMargin * s;
    float top = panel.height / 2 - kOrnamentDepth * s;

    LabelBMFont& title = *getHeaderLabel();
    if (!title.getString().empty()) {
        title.setAnchorPoint({0.5f, 1});
        title.setPosition({0, top});
        title.setScale(std::min(1.0f, width / title.getContentSize().width));
        top = title.boundingBox().minY() - kTextGap * s;
    }

    // The text fills the room above the buttons, in the middle of it, shrunk if it is too long for it.
    float bottom = getMenu()->getPositionY();
    for (const Ref<Node>& button : getMenu()->getChildren()) {
        bottom = std::max(bottom, getMenu()->getPositionY() + button->boundingBox().maxY() + kTextGap * s);
    }
    LabelBMFont& message = *getMessageLabel();
    message.setAnchorPoint({0.5f, 0.5f});
    message.setPosition({0, (top + bottom) / 2});
    // Smaller letters also fit more of them on a line.
    float scale = 1;
    for (int tries = 0; tries < kFitTries; ++tries) {
        message.setWidth(width / scale);
        if (message.getContentSize().height * scale <= top - bottom) break;
        scale *= kFitStep;
    }
    message.setScale(scale);
}

void HostDialog::showOn(Scene& scene, bool slide) {
    veil_ = DimLayer::addTo(scene, kZOrder - 1, slide ? kVeilSeconds : 0);
    scene.addChild(this, kZOrder);
    if (slide) return show();
    setPosition(convertToNodeSpace(winSize().center()));
    setOpacity(255);
}

void HostDialog::onEnter() {
    CustomDialog::onEnter();
    getMenu()->setTouchPriority(kTouchPriority - 1);
}

void HostDialog::press(int button) {
    if (isClosing()) return;
    SoundManager::playClick();
    close();
    if (veil_) veil_->dismiss();
    if (const auto pressed = std::exchange(pressed_, nullptr)) pressed(button);
}

void HostDialog::forget() {
    pressed_ = nullptr;
    if (veil_) veil_->removeFromParent();
    removeFromParent();
}

}  // namespace ombrelast
