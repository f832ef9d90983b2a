// The camera flight with which a level opens, and the hand-over to the player.

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/NPC/PathArrow.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/RelicPowersMenu.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

constexpr float kHiddenBuoyScale = 0.36f;
constexpr float kBuoyFadeSeconds = 0.05f;
constexpr float kBuoyPopSeconds = 0.5f;

/// The share of the flight in which the camera closes in; it pulls back in the rest.
constexpr float kZoomInShare = 0.4f;
/// The share of the pull-back in which the building spots appear.
constexpr float kRevealShare = 0.9f;
constexpr float kTiltDegrees = 2;
constexpr float kEaseRate = 2;
/// The view comes to rest above the map's bottom edge by this share of the window's height. In points, not pixels:
/// windows of one shape open on the same part of the map, whatever their size.
constexpr float kRestingDrop = 1 / 7.5f;

constexpr int kTipsTutorial = 1;
constexpr int kFirstMapWithBoosters = 3;
constexpr float kBoosterMenuDelay = 1;

}  // namespace

void MapScene::setupEntranceAnimationAtPoint(Point point, float scale) {
    for (const Ref<Buoy>& buoy : GameLogic::sharedLogic().getBuoys()) {
        buoy->setVisible(false);
        buoy->setScale(kHiddenBuoyScale);
        buoy->setOpacity(0);
    }
    mapLayer_->setScale(scale);
    // The layer keeps itself over the window.
    mapLayer_->setPosition(mapLayer_->getPanBoundsRect().center() - point * mapLayer_->getScale());
}

void MapScene::runOpeningAnimationAtPoint(Point point, float duration) {
    const float in = duration * kZoomInShare;
    openingSecondPhase_ = duration - in;
    const float out = openingSecondPhase_;
    const Point centre = mapLayer_->getPanBoundsRect().center();
    const float tilt = centre.x > point.x ? -kTiltDegrees : kTiltDegrees;
    const Point rest(0, -kRestingDrop * winSize().height);
    mapLayer_->setMinScale(minPossibleScale());

    const Ref<Action> closeIn = spawn(scaleTo(in, mapLayer_->maxScale()), rotateBy(in, tilt), moveTo(in, -centre / 2));
    const Ref<Action> pullBack = spawn(scaleTo(out, minPossibleScale()), rotateBy(out, -tilt), moveTo(out, rest));
    mapLayer_->runAction(sequence(call([this] { selectorDisableTouch(); }), easeOut(closeIn, kEaseRate),
                                  call([=, this] { selectorBlackOut2(point); }), easeInOut(pullBack, kEaseRate),
                                  call([this] { selectorBlackOut3(); })));
}

float MapScene::minPossibleScale() const {
    return mapLayer_->getPanBoundsRect() == Rect() ? 1 : mapLayer_->minPossibleScale();
}

void MapScene::selectorDisableTouch() {
    setFlying(true);
}

void MapScene::selectorBlackOut2(Point from) {
    revealBuoysByDistanceFrom(from, openingSecondPhase_ * kRevealShare);
}

void MapScene::selectorBlackOut3() {
    setFlying(false);
    introAnimationFinished();
}

void MapScene::setFlying(bool flying) {
    flying_ = flying;
    // During a change of scene the director keeps the touches off, and it switches them on afterwards.
    if (!Director::shared().isChangingScene()) TouchDispatcher::shared().setDispatchEvents(!flying);
}

void MapScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    setFlying(flying_);
}

void MapScene::revealBuoysByDistanceFrom(Point point, float duration) {
    // Farthest first. Each place takes the farthest of the buoys after it, the earlier of equals, by a swap: other
    // buoys at equal distances may change their order on the way, and the spots are tested for taps in this order.
    std::vector<Ref<Buoy>>& buoys = GameLogic::sharedLogic().getBuoys();
    const auto distance = [&](const Ref<Buoy>& buoy) { return buoy->getPosition().distanceSquared(point); };
    for (auto place = buoys.begin(); place != buoys.end(); ++place) {
        auto farthest = place;
        for (auto other = std::next(place); other != buoys.end(); ++other) {
            if (distance(*other) > distance(*farthest)) farthest = other;
        }
        std::iter_swap(place, farthest);
    }
    for (size_t i = 0; i < buoys.size(); ++i) {
        const float wait = duration * static_cast<float>(i) / static_cast<float>(buoys.size());
        buoys[i]->runAction(sequence(delay(wait), show(),
                                     spawn(fadeIn(kBuoyFadeSeconds), easeElasticOut(scaleTo(kBuoyPopSeconds, 1)))));
    }
}

void MapScene::introAnimationFinished() {
    if (!isCurrentLevel()) return;
    const int map = GameLogic::sharedLogic().getMapNumber();
    if (map == 1 && !PlayerProfile::sharedInstance().hasCompletedlevel(levelFileName_)) {
        showTutorialDialog(kTipsTutorial, true);
    } else if (map >= kFirstMapWithBoosters) {
        runAction(sequence(delay(kBoosterMenuDelay), call([this] { introAnimationFinished1(); })));
    } else {
        advanceToPreGame();
        setPlayable(true);
        // A map without the booster menu has its lesson where the menu would have closed.
        showTutorialForMap();
    }
}

void MapScene::advanceToPreGame() {
    if (WaveManager::shareManager().currentWave() == 0) hudLayer_->createNextWaveButtons();
    setupPathArrows();
    mothership_->setUpToucans(toucansUsed_);
    GameLogic::sharedLogic().setGameState(GameState::PreGame);
    slideInRelicsMenu();
}

void MapScene::slideInRelicsMenu() {
    RelicPowersMenu* relics = hudLayer_->relicPowersMenu();
    if (relics && relicsMenuAtPreGame_) relics->slideInPreGame();
}

void MapScene::setupPathArrows() {
    if (pathArrow_) pathArrow_->removeFromParent();
    const Ref<PathArrow> arrows = PathArrow::createPathArrow();
    pathArrow_ = arrows;
    if (arrows) gameLayer_->addChild(arrows, MapShared::calculateZOrderWithLayer(MapShared::kUnitLayer, 0));
}

void MapScene::endPathArrows() {
    if (pathArrow_) std::exchange(pathArrow_, nullptr)->end();
}

}  // namespace ombrelast
