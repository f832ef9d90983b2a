/*
 * Builds the hero's button from layered pictures and labels, then hands the plane those it has to
 * keep up to date. The helpers add each part to the button and answer null when its frame or label
 * cannot be made, in which case the plane is handed null. A kill counter is added only while its
 * challenge is active.
 */
#include "Classes/Scenes/InGameScene/Hud/HeroButton.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Model/Battle/ChallengeManager.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"

namespace ombrelast {
namespace {

constexpr Point kPortraitCorner{11, 21};
constexpr Point kMeterCorner{11, 10};

// Positions are given at a device scale of 1: {11, 21} becomes {22, 42} at a scale of 2.
Ref<Sprite> addPicture(Node& button, const std::string& frame, Point position, Point anchor = {0, 0}) {
    Ref<Sprite> picture = Sprite::createWithSpriteFrameName(frame);
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(position * typeDevice());
    button.addChild(picture);
    return picture;
}

Ref<LabelBMFont> addLabel(Node& button, const std::string& text, Point position) {
    Ref<LabelBMFont> label = LabelBMFont::create(text, Fonts::heroPlaneLevel_Font());
    if (!label) return nullptr;
    label->setPosition(position * typeDevice());
    button.addChild(label, 1);
    return label;
}

}  // namespace

Ref<MenuItem> createHeroButton(HeroPlane& plane) {
    // The plane is held weakly, so a tap after it has gone does nothing.
    const auto button = MenuItemImage::create("FA_frame.png", "FA_frame.png", [hero = Weak<HeroPlane>(&plane)] {
        if (hero) hero->selected();
    });
    addPicture(*button, plane.getHudImageName() + ".png", kPortraitCorner);
    const Ref<Sprite> highlight = addPicture(*button, plane.getHudImageName() + "b.png", kPortraitCorner);
    // Lies exactly over the portrait and starts out transparent; the plane gets it to show.
    if (highlight) highlight->setOpacity(0);
    plane.setHudIconHighlight(highlight);
    plane.setLevelLabel(addLabel(*button, "", {58, 10}));
    plane.setLevelProgressBar(addPicture(*button, "FA_meter.png", kMeterCorner));

    if (ChallengeManager::sharedInstance().isActive(Challenge::kHighFlier)) {
        addPicture(*button, "powerbalance_overlay_pip.png", {62, 70}, {0.5f, 0.5f});
        plane.setEnemiesLeftChallangeLabel(
            addLabel(*button, std::to_string(HeroPlane::getHeroChallangeKillsNumber()), {58, 70}));
        plane.setEnemiesKilled(0);
    }
    // Comes last, when the plane has its label and bar; the label was created empty.
    plane.updateLevelMeter();
    return button;
}

}  // namespace ombrelast
