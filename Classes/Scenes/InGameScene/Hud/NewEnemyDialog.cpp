/*
 * Builds the notice that introduces an enemy, stacking picture, name and description downwards and
 * sizing the box to fit them. The dialog starts transparent, with its life already running, and
 * show() fades it in. The timer and the dismiss button both end in close(), which fades it out and
 * removes it; cleanup then gives up its place as the current dialog.
 */
#include "Classes/Scenes/InGameScene/Hud/NewEnemyDialog.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Sprites/CSScaledSprite.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"

namespace ombrelast {
namespace {

using HudLayout::truncated;

constexpr float kWidth = 300;
constexpr float kMargin = 30;
constexpr float kLifeSeconds = 5;
constexpr float kFadeSeconds = 0.5f;
constexpr int kDismissTag = 99;
constexpr Color3B kInk{93, 63, 25};

// Weak, so it does not keep a dialog alive; the latest one to be built takes the place.
Weak<NewEnemyDialog> m_dialog;

Point bottomOf(const Node& node) {
    return Utils::getAnchoredPosition(&node, {0.5f, 0});
}

/// The witch doctor is drawn apart from his vessel. Answers how far he stands out above it.
float addRider(Sprite& picture, const std::string& enemyClass) {
    if (enemyClass != "WitchDoctorEnemy") return 0;
    loadSheet("witch_doctor");
    const auto rider = Sprite::createWithSpriteFrameName("witch_doctor_01.png");
    if (!rider) return 0;
    rider->setAnchorPoint({0.5f, 0});
    // The rider's lower edge stands at the middle of the vessel, as a child of it, so he shares
    // its scale and, through the cascading below, its fade.
    rider->setPosition(picture.getContentSize().center());
    picture.addChild(rider);
    picture.setCascading(true);
    return std::trunc(rider->getContentSize().height / 2);
}

/// Answers the middle of the picture's lower edge.
Point addPicture(Node& content, const std::string& enemyClass) {
    const Point top(0, -kMargin * typeDevice());
    const Ref<Sprite> picture = HudLayout::enemyPicture(enemyClass);
    if (!picture) return top;
    // Lowered by the rider's share, to leave him room below the top margin.
    picture->setPosition(top - Point(0, addRider(*picture, enemyClass)));
    content.addChild(picture);
    return bottomOf(*picture);
}

}  // namespace

NewEnemyDialog* NewEnemyDialog::currentDialog() {
    return m_dialog;
}

bool NewEnemyDialog::initWithEnemyClass(const std::string& enemyClass) {
    const float s = typeDevice();
    const std::string font = Fonts::newEnemyDialog_1_Font();
    const auto background = CSScaledSprite::createSpriteWithSpriteFrameName("dialog_1.png");
    const auto name = HudLayout::centredLabel(localized(enemyClass + "_NAME"), font, kInk);
    // At a scale of 1 the lines wrap at 250, which leaves 25 on either side of the box.
    const auto description = HudLayout::centredLabel(localized(enemyClass + "_DESC"), font, kInk, (kWidth - 50) * s);
    if (!background || !name || !description) return false;

    // Hangs down from the top edge of the box.
    const Ref<Node> content = ColorNode::create();
    // The order matters from here: the name is placed from the picture's lower edge, and the
    // description from the name's.
    name->setPosition(truncated(addPicture(*content, enemyClass) - Point(0, 20 * s)));
    description->setAnchorPoint({0.5f, 1});
    description->setPosition(truncated(bottomOf(*name) - Point(0, 10 * s)));
    content->addChild(name, 1);
    content->addChild(description, 1000);

    // Positions run downwards from 0 and so are negative. If the description ends at -170, the box
    // is 30 + 170 = 200 high at a scale of 1, and the content is raised by 100 to start at the
    // box's top edge.
    const Size box(kWidth * s, kMargin * s - bottomOf(*description).y);
    content->setPositionY(std::trunc(box.height) / 2);
    background->setContentSize(box);
    setContentSize(box);
    addChild(background, -1);
    addChild(content);
    addBadge(box);
    addDismissButton(*content, box);

    setOpacity(0);
    // The five seconds count from here and not from show(), and so include the fade-in.
    runAction(sequence(delay(kLifeSeconds), call([this] { close(); })));
    // Set only once the pieces checked above exist, so a dialog that fails on them never becomes
    // the current one.
    m_dialog = this;
    return true;
}

void NewEnemyDialog::addBadge(Size box) {
    const auto badge = Sprite::createWithSpriteFrameName("number_flash_overlay.png");
    if (!badge) return;
    const auto word = HudLayout::centredLabel(localized("NEW_ENEMY_DIALOG_NEW"), Fonts::newEnemyDialog_1_Font(), kInk);
    word->setPosition(truncated(badge->getContentSize().at(0.46f, 0.51f)));
    word->setRotation(-10);
    badge->addChild(word);
    badge->setCascading(true);
    // The dialog's origin is the middle of the box. At a scale of 1 this gives x = 40 - 150 = -110
    // and y = 70, towards the left side.
    badge->setPosition(Point(40, 70) * typeDevice() - box.at(0.5f, 0));
    addChild(badge);
}

void NewEnemyDialog::addDismissButton(Node& content, Size box) {
    const auto button = MenuItemImage::create("dismiss_a.png", "dismiss_b.png", [this] { closeWithSound(); });
    button->setTag(kDismissTag);
    const Ref<Menu> menu = Menu::create({button});
    // The content's origin is the middle of the top edge, so this is 30 in from the upper right
    // corner at a scale of 1: 120 across and 30 down.
    menu->setPosition(box.at(0.5f, 0) - Point(kMargin, kMargin) * typeDevice());
    content.addChild(menu);
}

void NewEnemyDialog::show() {
    runAction(fadeTo(kFadeSeconds, 255));
}

void NewEnemyDialog::closeWithSound() {
    SoundManager::playClick();
    close();
}

void NewEnemyDialog::close() {
    // The timer and the button can both arrive here; only the first call starts the fade.
    if (std::exchange(closed_, true)) return;
    // Stops the life timer and any fade-in still under way.
    stopAllActions();
    runAction(sequence(fadeTo(kFadeSeconds, 0), removeSelf()));
}

void NewEnemyDialog::setPosition(Point position) {
    ColorNode::setPosition(truncated(position));
}

void NewEnemyDialog::cleanup() {
    // A newer dialog may have registered while this one was fading, and its entry must stay.
    if (m_dialog == this) m_dialog.reset();
    ColorNode::cleanup();
}

}  // namespace ombrelast
