/*
 * Builds the tutorial cards and runs them from appearing to closing. initWithPicture loads the
 * sheets and sets picture_, on which the heading, text and button helpers depend, so it has to
 * succeed before any of them is called. Headings and texts become children of the picture, while
 * buttons go into the dialog's own menu and are placed in the dialog's space. fadeIn and showWhole
 * share one tagged action, and fadeOut ends the card by telling the delegate before removing it.
 */
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

constexpr Color3B kHeadingColor{247, 219, 90};
constexpr Color3B kInk{55, 29, 6};
constexpr int kPlankZ = 100;
constexpr int kFadeInTag = 1;
/// How far the plank drawn behind an information card's heading reaches below the heading's text.
constexpr float kPlankRim = 12;

}  // namespace

bool TutorialDialog::initWithPicture(TutorialDialogDelegate* delegate, int atlas, const std::string& frame,
                                     const std::string& title) {
    if (!initWithModal(true)) return false;
    delegate_ = delegate;
    Shared::loadCommonAtlas();
    sheets_.load("tutorial_shared");
    if (!title.empty()) addHeaderPlank(title);
    loadTutorialAtlas(atlas);
    picture_ = &DialogParts::addPicture(*this, frame, getContentSize().center());
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void TutorialDialog::loadTutorialAtlas(int atlas) {
    sheets_.load(format("tutorial_%d", atlas));
}

bool TutorialDialog::initAsInfoDialogWithDelegate(TutorialDialogDelegate* delegate, int atlas, const std::string& frame,
                                                  const std::string& headingKey, const std::string& bodyKey) {
    if (!initWithPicture(delegate, atlas, frame)) return false;
    const Size size = pictureSize();
    // Undoes the device scale, because line widths are given for a scale of 1: a picture 800 wide
    // at scale 2 yields 400, so the heading wraps at 350 and the body at 320.
    const float width = size.width / typeDevice();
    heading_ = &addHeading(headingKey, size.at(0.5f, 1) - DialogParts::scaled({0, 30}), width - 50);
    // Hung by its top edge, so that the body can start below the heading's full height, however
    // many lines it wraps to.
    heading_->setAnchorPoint({0.5f, 1});
    const Point underHeading =
        heading_->getPosition() - heading_->getContentSize().at(0, 1) - DialogParts::scaled({0, kPlankRim});
    body_ = &addText(bodyKey, underHeading, width - 80, TextAlignment::Left);
    body_->setAnchorPoint({0.5f, 1});
    addDismissButton("button_gmt_a.png", "TUTORIAL_DIALOG_CONTINUE");
    // Comes after everything has been added, since setOpacity passes the value to the children
    // present at that moment.
    setOpacity(0);
    return true;
}

void TutorialDialog::addHeaderPlank(const std::string& title) {
    const Size size = getContentSize();
    // A height of 1100 gives 1000 before the offset, so the plank sits at 970, or at 890 on an
    // iPad HD.
    const Point position(size.width / 2, size.height / 1.1f - (isIpadHD() ? 110 : 30));
    Sprite& plank = DialogParts::addPicture(*this, "header_plank.png", position, kPlankZ);
    plank.addChild(CurvedText::curvedTextWithBadge(plank, title));
}

LabelBMFont& TutorialDialog::addHeading(const std::string& key, Point position, float width) {
    LabelBMFont& heading = DialogParts::addLabel(*picture_, localized(key), Fonts::tutorialHeading_Font(), position,
                                                 width, TextAlignment::Center);
    heading.setColor(kHeadingColor);
    return heading;
}

LabelBMFont& TutorialDialog::addText(const std::string& key, Point position, float width, TextAlignment alignment) {
    LabelBMFont& text =
        DialogParts::addLabel(*picture_, localized(key), Fonts::tutorial_Font(), position, width, alignment);
    text.setColor(kInk);
    return text;
}

void TutorialDialog::addNamedCaption(const std::string& key, Point position, float width, float nameWidth) {
    const std::string text = localized(key);
    // Without a line break nameEnd is npos: substr then returns the whole text as the name, and no
    // second label is made.
    const std::size_t nameEnd = text.find('\n');
    const auto addLine = [&](const std::string& line, Point top, float lineWidth) -> LabelBMFont& {
        LabelBMFont& label =
            DialogParts::addLabel(*picture_, line, Fonts::tutorial_Font(), top, lineWidth, TextAlignment::Center);
        label.setColor(kInk);
        label.setAnchorPoint({0.5f, 1});
        return label;
    };
    LabelBMFont& name = addLine(text.substr(0, nameEnd), position, 0);
    const float room = nameWidth * typeDevice();
    // With a nameWidth of 100 at device scale 2 the room is 200: a name 250 wide shrinks to 0.8,
    // one 150 wide keeps its size. The floor of 1 avoids a division by zero for an empty name.
    name.setScale(std::min(1.0f, room / std::max(name.getContentSize().width, 1.0f)));
    if (nameEnd != std::string::npos)
        addLine(text.substr(nameEnd + 1), position - Point(0, name.getContentSize().height), width);
}

void TutorialDialog::addButton(const char* frame, const char* key, float x, MenuCallback callback) {
    // Half the picture's height below its position, which is taken to be its centre: at y 300 with
    // a height of 400 this is y 100.
    const Point lowerEdge = picture_->getPosition() - pictureSize().at(0, 0.5f);
    DialogParts::addButton(*getMenu(), frame, key, lowerEdge + DialogParts::scaled({x, 10}), std::move(callback));
}

void TutorialDialog::addDismissButton(const char* frame, const char* key, float x) {
    addButton(frame, key, x, [this] {
        SoundManager::playClick();
        fadeOut();
    });
}

void TutorialDialog::fadeIn() {
    setOpacity(0);
    runAction(tagged(kFadeInTag, engine::fadeIn(animationDurationLeft())));
}

void TutorialDialog::showWhole() {
    if (!getActionByTag(kFadeInTag)) return;
    // Stopped first, or the fade's next step would overwrite the full opacity.
    stopActionByTag(kFadeInTag);
    setOpacity(255);
}

void TutorialDialog::fadeOut() {
    if (std::exchange(fadingOut_, true)) return;
    getMenu()->setEnabled(false);
    // delegate_ is looked at when the sequence runs, not when the button is pressed, so a delegate
    // cleared in between is not called.
    const auto tellDelegate = [this] {
        if (delegate_) delegate_->tutorialDialogClosing(*this);
    };
    runAction(sequence(call(tellDelegate), removeSelf()));
}

bool TutorialDialog::startGame() const {
    return id_ == Tutorial::Tips || id_ == Tutorial::Towers || id_ == Tutorial::UpgradeTowers1 ||
           id_ == Tutorial::UpgradeTowers2;
}

void TutorialDialog::doCloseAction() {
    // Does nothing when there is no map scene.
    if (MapScene* scene = GameLogic::sharedLogic().getMapScene()) scene->setTwisterSteering(true);
}

void TutorialDialog::setOpacity(int opacity) {
    CSDialog::setOpacity(opacity);
    DialogParts::setOpacityOfChildren(*this, opacity);
}

}  // namespace ombrelast
