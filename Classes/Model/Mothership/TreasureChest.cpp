/*
 * Runs a chest's life as a chain of actions: initWithValue loads the sheet and its timings,
 * appearWithEndBlock brings the chest in and then calls scheduleRemoval, which idles, blinks and
 * ends in vanish. A tap breaks that chain through pickup. The power chest changes only the
 * property list, the entrance and the exit.
 */
#include "Classes/Model/Mothership/TreasureChest.h"

#include <algorithm>

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

constexpr int kRemovalTag = 0;
constexpr int kBlinkSeconds = 2;
constexpr float kFadeSeconds = 0.1f;
constexpr Color3B kLabelColour{200, 200, 0};
constexpr float kLabelSeconds = 1;
constexpr float kLabelRise = 20;

}  // namespace

bool TreasureChest::initWithValue(int value, Point position) {
    const Value properties = Shared::propertyDictionaryWithFileName(plistName());
    if (!initWithPlist(properties["SpriteBasename"].asString() + ".plist")) return false;
    timeLiving_ = properties["TimeLiving"].asInt();
    value_ = value;
    setAnchorPoint({0.5f, 0});
    setPosition(position);
    addAnimationsWithFrameStringDictionary(properties["AnimationFrames"]);
    // Comes last because the plain chest calls back at once, and scheduleRemoval needs the idle
    // animation and timeLiving_.
    appearWithEndBlock([this] { scheduleRemoval(); });
    return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a sink, which the power chest's override keeps
void TreasureChest::appearWithEndBlock(Callback done) {
    done();
}

void TreasureChest::scheduleRemoval() {
    animateByName("idle");
    // The two blinks take one second each, which kBlinkSeconds has to match. A chest that lives 10
    // seconds is calm for 8; one that lives 1 second still blinks for 2.
    const auto calmSeconds = static_cast<float>(std::max(timeLiving_ - kBlinkSeconds, 0));
    runAction(tagged(kRemovalTag, sequence(delay(calmSeconds), blink(1, 3), blink(1, 5), vanish())));
}

Ref<Action> TreasureChest::vanish() {
    return sequence(fadeOut(kFadeSeconds), call([this] { leaveCoinDrops(); }), removeSelf());
}

void TreasureChest::leaveCoinDrops() {
    if (MapScene* scene = GameLogic::sharedLogic().getMapScene()) scene->removeChest(this);
}

void TreasureChest::pickup() {
    leaveCoinDrops();
    SoundManager::playEffect("relic_treasure_collect.mp3", SOUND_FX_GROUP::Events);
    animateByName("open", 1, [this] { removeFromParent(); });
    // Without this the pending vanish would go on during the opening. The blink may have left the
    // chest hidden and the fade may have dimmed it, so both are reset.
    stopActionByTag(kRemovalTag);
    setVisible(true);
    setOpacity(255);

    const Ref<LabelBMFont> label = LabelBMFont::create("+" + std::to_string(value_), Fonts::floater_Font());
    if (!label) return;
    label->setColor(kLabelColour);
    label->setPosition(getContentSize().at(0.5f, 1));
    addChild(label);
    label->runAction(spawn(fadeOut(kLabelSeconds), moveBy(kLabelSeconds, {0, kLabelRise * typeDevice()})));
}

void PowerTreasureChest::appearWithEndBlock(Callback done) {
    animateByName("appear", 1, std::move(done));
}

Ref<Action> PowerTreasureChest::vanish() {
    // The chest leaves the coin drops halfway through the sinking, and the end of the animation
    // removes the node.
    return sequence(call([this] { animateByName("disappear", 1, [this] { removeFromParent(); }); }),
                    delay(animationDurationForName("disappear") / 2), call([this] { leaveCoinDrops(); }));
}

}  // namespace ombrelast
