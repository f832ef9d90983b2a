/*
 * Fills a strip with one line of figures and slides it in and out at the foot of the screen. An
 * object is reduced to its attribute dictionary, the keys found there choose the wording, and
 * show() or hide() then moves the strip. Both go through slide(), and state_ tells them when a
 * call has nothing left to do.
 */
#include "Classes/Scenes/InGameScene/Menus/DetailsLayer.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Model/NPC/NPCUnit.h"
#include "Classes/Model/Towers/Tower.h"

namespace ombrelast {
namespace {

constexpr Point kTextPosition{182, 12};
constexpr float kShownY = 20;
constexpr float kHiddenY = -20;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideEaseRate = 4;
constexpr int kSlideTag = 0;

Ref<Action> moveToHeight(float y) {
    return moveTo(kSlideSeconds, {0, y * typeDevice()});
}

}  // namespace

Ref<DetailsLayer> DetailsLayer::create() {
    auto strip = make<DetailsLayer>();
    if (!strip->init()) return nullptr;
    return strip;
}

bool DetailsLayer::init() {
    label_ = LabelBMFont::create("", Fonts::buttonsLargeA_Font(), isIpadHD() ? 2048 : 480);
    if (!label_) return false;
    // Anchored at the left edge and mid-height, the text grows to the right, so its start stays
    // put whatever its length.
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition(kTextPosition * typeDevice());
    addChild(label_);
    setVisible(false);
    return true;
}

void DetailsLayer::updateWithObject(Object* object) {
    object_ = object;
    // Only the local pointer moves on to the unit's tower; object_ keeps the unit itself for
    // getObject().
    if (NPCUnit* unit = as<NPCUnit>(object)) object = unit->getDetailsTower();
    if (const Tower* tower = as<Tower>(object)) {
        updateWithDictionary(tower->attributes());
    } else if (const Enemy* enemy = as<Enemy>(object)) {
        updateWithDictionary(enemy->getPropertyDictionary());
    } else {
        hide();
    }
}

void DetailsLayer::updateWithDictionary(const Value& dictionary) {
    const auto has = [&](auto... keys) { return (dictionary.contains(keys) && ...); };
    const auto text = [&](const char* key) { return dictionary[key].asString().c_str(); };
    if (has("Damage", "ShotInterval", "Range")) {
        label_->setString(
            format("Damage: %s  Fire Rate: %s  Rage: %s", text("Damage"), text("ShotInterval"), text("Range")));
    } else if (has("MaxHP", "Armour", "Strength")) {
        label_->setString(
            format("Health: %s  Armour: %s  Strength: %s", text("MaxHP"), text("Armour"), text("Strength")));
    }
    show();
}

void DetailsLayer::show() {
    // A strip that is on its way out passes this test, so show() can turn it round before it has
    // gone.
    if (state_ == State::Showing || state_ == State::Shown) return;
    state_ = State::Showing;
    slide(kHiddenY, sequence(easeOut(moveToHeight(kShownY), kSlideEaseRate), engine::show()), State::Shown);
}

void DetailsLayer::hide() {
    if (state_ == State::Hiding || state_ == State::Hidden) return;
    state_ = State::Hiding;
    slide(kShownY, sequence(easeIn(moveToHeight(kHiddenY), kSlideEaseRate), engine::hide()), State::Hidden);
}

void DetailsLayer::slide(float fromY, const Ref<Action>& motion, State endState) {
    // Stopping the running slide also drops its pending state change, which would otherwise
    // overwrite state_ in the middle of the new slide.
    stopActionByTag(kSlideTag);
    setPosition({0, fromY * typeDevice()});
    runAction(tagged(kSlideTag, sequence(motion, call([this, endState] { state_ = endState; }))));
}

}  // namespace ombrelast
