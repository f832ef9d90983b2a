/*
 * Raises a barrier of rocks across the channel between two enemy lanes. A tap is matched to a
 * lane, the barrier is laid from there to a neighbouring lane, and rocks are scattered along it at
 * random in both directions from the centre. Invisible posts follow on the same line after a short
 * delay and block enemies in the gaps. The rocks and the posts are removed on separate timers,
 * both derived from the power's duration.
 */
#include "Classes/Model/Mothership/Relics/RockPower.h"

#include <algorithm>
#include <cmath>

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Towers/Buoy.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Triggers/EnemyCollisionTrigger.h"
#include "Classes/Model/Triggers/ImpactTriggers.h"

namespace ombrelast {
namespace {

// Lengths are at a device scale of 1; those of a rock are multiplied by its size as well.

constexpr float kLaneReach = 100;
/// How far the line may run on beyond the lanes, and into the shallows.
constexpr float kOverhang = 60;

// Counted in pairs, so at most five pairs are tried.
constexpr int kRows = 10;
constexpr size_t kEnoughRocks = 5;
constexpr int kTriesPerRock = 10;
constexpr float kSpreadStep = 10;
constexpr float kMinimumShift = 10;
constexpr float kMaximumShift = 15;
constexpr float kSmallestRock = 0.3f;
constexpr float kLargestRock = 0.6f;

constexpr float kRockStep = 50;
constexpr float kRockBodyHeight = 20;
constexpr float kRockSpacing = 30;
constexpr float kRockFootprint = 40;
constexpr float kBuildingClearance = 60;
constexpr float kRockLaneReach = 80;

// The longest a rock waits before it shows, and also the delay before the posts are set.
constexpr float kRiseSeconds = 0.5f;
constexpr float kPostStep = 12;
constexpr float kPostSize = 30;
constexpr float kPostRangeFactor = 0.4f;
constexpr float kPostFootprint = 0.1f;

constexpr float kShockwaveLead = 70;
constexpr float kThrowHeight = 10;
constexpr float kBlockLead = 30;
constexpr float kBlockRise = 40;

float scaled(float length) {
    return length * typeDevice();
}

/// Walks outwards from the middle of the barrier, until the lanes or the deep water are well behind.
class Walk {
public:
    // For lanes 100 apart at a scale of 1, the walk may go 100 / 2 + 60 = 110 to its side of the
    // centre.
    Walk(Point centre, Point direction, float width, float offset)
        : centre_(centre), direction_(direction), reach_(width / 2 + scaled(kOverhang)), offset_(offset) {}

    Point position() const { return centre_ + direction_ * offset_; }

    /// False at the end.
    bool advance(float step) {
        // Looks at the position being left, so it has to come before the offset moves. Once
        // shallows have been counted, the depth is not asked for again.
        const bool shallow = shallows_ > 0 || !RockPower::pointIsInDeepWater(position());
        offset_ += step;
        if (shallow) shallows_ = std::trunc(shallows_ + offset_);
        return shallows_ <= scaled(kOverhang) && offset_ <= reach_;
    }

private:
    Point centre_, direction_;
    float reach_, offset_;
    float shallows_ = 0;
};

bool isNearBuilding(Point point) {
    GameLogic& logic = GameLogic::sharedLogic();
    const auto near = [point](const Node* node) {
        return node->getPosition().distance(point) < scaled(kBuildingClearance);
    };
    return std::ranges::any_of(logic.getBuoys(), near) || std::ranges::any_of(logic.getTowers(), [&near](Tower* tower) {
               return !as<DroneTower>(tower) && near(tower);
           });
}

}  // namespace

// Refuses when no lane, no second lane or no place for a single rock is found. The sounds, the
// posts and the end of firing come after that point, so a refusal leaves none of them behind.
bool RockPower::fireWithPosition(Point position) {
    RelicPower::fireWithPosition(position);
    const std::optional<Point> spot = laneSpotNear(position);
    const std::optional<Barrier> barrier = spot ? barrierNear(*spot) : std::nullopt;
    if (!barrier || !createRocksAtPosition(*barrier)) return false;

    SoundManager::playEffect("relic_rocks_emerge.mp3", SOUND_FX_GROUP::Events);
    runAction(sequence(delay(duration()),
                       call([] { SoundManager::playEffect("relic_rocks_crumble.mp3", SOUND_FX_GROUP::Events); })));
    // The barrier is captured by value, as the local one is gone by the time the posts are set.
    runAction(sequence(delay(kRiseSeconds), call([this, barrier] { createInvisibleBarrierAtPosition(*barrier); })));
    didFire();
    return true;
}

std::optional<RockPower::Barrier> RockPower::barrierNear(Point spot) {
    std::vector<MapShared::PathSpot> lanes;
    for (const Ref<PathFinder>& lane : GameLogic::sharedLogic().getEnemyPaths()) {
        const int index = lane->nearestPointIndexToPoint(spot);
        // A lane whose nearest point is its last is left out, because the direction of travel is
        // taken from a point further on.
        if (index >= 0 && index < lane->getSmoothPointCount() - 1)
            lanes.push_back({lane, index, lane->getSmoothPathPointAtIndex(index)});
    }
    std::ranges::stable_sort(lanes, {}, [spot](const auto& lane) { return lane.point.distanceSquared(spot); });
    if (lanes.empty() || lanes.front().point.distance(spot) > scaled(kLaneReach)) return std::nullopt;

    const MapShared::PathSpot& nearest = lanes.front();
    const auto differs = [&nearest](Point point) { return point != nearest.point; };
    const std::vector<Point>& points = nearest.path->getSmoothPathCArray();
    // Smooth points can repeat, and a copy of the nearest point would give a direction of zero
    // length.
    const auto ahead = std::find_if(points.begin() + nearest.index, points.end(), differs);
    if (ahead == points.end()) return std::nullopt;
    // Points from the place ahead back to the nearest one, hence against the enemies' travel.
    const Point upstream = (nearest.point - *ahead).normalized();

    // Where two routes share a line, a barrier between their points would lie along the channel.
    const auto liesBeside = [&nearest, upstream](Point point) {
        const Point offset = point - nearest.point;
        // With upstream at 1, 0, an offset of 10, 40 lies beside, since 40 across exceeds 10
        // along, while 40, 10 does not. The nearest point itself has a zero offset and never
        // matches.
        return std::abs(offset.cross(upstream)) > std::abs(offset.dot(upstream));
    };
    // The lanes are sorted by distance, so the first match is the closest. If none lies beside,
    // any lane with a different point will do; if there is none of those either, no barrier can be
    // laid.
    auto second = std::ranges::find_if(lanes, liesBeside, &MapShared::PathSpot::point);
    if (second == lanes.end()) second = std::ranges::find_if(lanes, differs, &MapShared::PathSpot::point);
    if (second == lanes.end()) return std::nullopt;

    // Points at 100, 200 and 100, 120 give a centre of 100, 160, a direction of 0, 1 and a width
    // of 80.
    const Point across = nearest.point - second->point;
    return Barrier{nearest.point.midpoint(second->point), across.normalized(), across.length(), upstream};
}

bool RockPower::createRocksAtPosition(const Barrier& barrier) {
    // Rows come in pairs, one to each side of the centre, and each further pair strays more from the line.
    Rocks rocks;
    float spread = 0;
    // The number of rocks is checked between pairs and not within one, so both sides get their
    // turn and more than five rocks can result.
    for (int row = 0; row < kRows && rocks.size() < kEnoughRocks; row += 2) {
        if (row > 0) spread += scaled(kSpreadStep);
        // The first side starts at the centre, and the second starts one step of the first rock
        // away from it, so that both do not compete for the same place. A first rock of size 0.5
        // makes that step 50 * 0.5 = 25.
        float firstStep = 0;
        for (const Point direction : {-barrier.direction, barrier.direction}) {
            Walk walk(barrier.centre, direction, barrier.width, firstStep);
            // A side ends when no rock fits at its current position, or when the walk is over.
            while (const RockPowerRock* rock = createRockAt(walk.position(), barrier.upstream, rocks, spread)) {
                const float step = scaled(kRockStep) * rock->getScaleY();
                if (firstStep == 0) firstStep = step;
                if (!walk.advance(step)) break;
            }
        }
    }
    // Done after the rows, as the force depends on the final spread. A spread of 20 at a scale of
    // 1 gives 2 * (20 + 15) = 70, the greatest extent of the rocks along the lane.
    for (const Ref<RockPowerRock>& rock : rocks)
        rock->createThrowBackTriggerWithMinimumForce(2 * (spread + scaled(kMaximumShift)));
    return !rocks.empty();
}

// Tries up to ten random sizes and shifts around the position. The pointer it returns is borrowed
// from the list, which holds the reference; null ends that side of the row.
RockPowerRock* RockPower::createRockAt(Point position, Point upstream, Rocks& rocks, float spread) {
    for (int attempt = 0; attempt < kTriesPerRock; ++attempt) {
        const float size = randomFloatInRange(kSmallestRock, kLargestRock);
        // With a spread of 20 at a scale of 1, the shift lies between 10 and 35, either upstream
        // or downstream.
        const float shift = randomFloatInRange(scaled(kMinimumShift), scaled(kMaximumShift) + spread);
        const Point candidate = position + upstream * (randomBelow(2) ? shift : -shift);
        if (!pointIsValidForRock(candidate, size, false, rocks)) continue;

        // Changes for each accepted place, so the two looks alternate.
        variant_ = 1 - variant_;
        const Ref<RockPowerRock> rock = make<RockPowerRock>();
        if (!rock->initWithPosition(candidate, variant_, randomBelow(2) == 1, size, upstream, *this)) return nullptr;
        const float foot = candidate.y + size * rock->getContentSize().height * 0.1f;
        addToBattleAtZOrder(*rock, MapShared::calculateZOrderWithLayer(BattleLayer::kUnits, foot));
        return rocks.emplace_back(rock);
    }
    return nullptr;
}

bool RockPower::pointIsValidForRock(Point point, float size, bool ignoreBuildings, const Rocks& rocks) {
    const auto crowds = [point, size](const RockPowerRock* rock) {
        // Measured from a point above the rock's position, nearer the middle of its body. A
        // standing rock of 0.6 and a new one of 0.4 must be 30 * (0.6 + 0.4) = 30 apart.
        const Point body = rock->getPosition() + Point{0, scaled(kRockBodyHeight) * rock->getScaleY()};
        return body.distance(point) < scaled(kRockSpacing) * (rock->getScaleY() + size);
    };
    const auto passes = [point](const PathFinder* lane) {
        const int index = lane->nearestPointIndexToPoint(point);
        return index >= 0 && lane->getSmoothPathPointAtIndex(index).distance(point) <= scaled(kRockLaneReach);
    };
    return Rect({}, kMapSize * typeDevice()).containsPoint(point) && std::ranges::none_of(rocks, crowds) &&
           (ignoreBuildings || !isNearBuilding(point)) &&
           std::ranges::any_of(GameLogic::sharedLogic().getEnemyPaths(), passes) &&
           !MapShared::circleIntersectsLandAreas(point, size * scaled(kRockFootprint));
}

bool RockPower::pointIsValidForBarrier(Point point) {
    // A post has a small footprint of 0.1 * 40 = 4 points, may stand close to buildings and
    // ignores the rocks, among which it is meant to stand.
    return pointIsValidForRock(point, kPostFootprint, true, {});
}

bool RockPower::pointIsInDeepWater(Point point) {
    return MapShared::pointIsInsideDeepWaterAreas(point);
}

void RockPower::createInvisibleBarrierAtPosition(const Barrier& barrier) {
    for (const Point direction : {barrier.direction, -barrier.direction}) {
        Walk walk(barrier.centre, direction, barrier.width, 0);
        // The body runs before the test, so the centre gets a post from each direction even where
        // the ground would not pass.
        do {
            const Ref<Node> post = Node::create();
            post->setContentSize({scaled(kPostSize), scaled(kPostSize)});
            post->setPosition(walk.position());
            addChild(post);
            EnemyCollisionTrigger::create(*post, kPostRangeFactor);
            // Set half a second after the rocks and given that much less time, the posts go when
            // the rocks crumble.
            post->runAction(sequence(delay(duration() - kRiseSeconds), removeSelf()));
        } while (pointIsValidForBarrier(walk.position()) && walk.advance(scaled(kPostStep)));
    }
}

// One rock

bool RockPowerRock::initWithPosition(Point position, int variant, bool flip, float size, Point upstream,
                                     RockPower& power) {
    if (!initWithPlist(variant == 0 ? "power_rocks_01.plist" : "power_rocks_02.plist")) return false;
    power_ = &power;
    upstream_ = upstream;
    addAnimationWithName("start", "1-7");
    addAnimationWithName("idle", "8-13");
    addAnimationWithName("end", variant == 0 ? "14-20" : "14-19");
    setAnchorPoint({0.5f, 0.2f});
    setPosition(position);
    setScale(size);
    setFlipX(flip);

    setVisible(false);
    // Rocks appear at different moments within the first half second, and begin to block only when
    // the rising animation has ended. The crumbling below runs on its own timer, counted from
    // creation.
    runAction(sequence(delay(randomFloatInRange(0.1f, kRiseSeconds)), show(),
                       call([this] { animateByName("start", 1, [this] { block(); }); })));
    runAction(sequence(delay(power.duration()), call([this] { crumble(); })));
    return true;
}

// Called by createRocksAtPosition once the rows are complete, and needs the power stored by
// initWithPosition.
void RockPowerRock::createThrowBackTriggerWithMinimumForce(float minimumForce) {
    if (!power_) return;
    throwBackTrigger_ = ThrowBackTrigger::create(*this, power_, power_->shockwaveDamage(), power_->shockwaveForce(),
                                                 minimumForce, kThrowHeight);
}

float RockPowerRock::triggerRange(Trigger&) {
    return power_ ? scaled(power_->range()) : 0;
}

Point RockPowerRock::triggerPosition(Trigger&) {
    // The shockwave is centred upstream of the rock, on the side the enemies come from.
    return getPosition() + upstream_ * scaled(kShockwaveLead);
}

void RockPowerRock::block() {
    const Point offset = upstream_ * scaled(kBlockLead) + Point{0, scaled(kBlockRise)};
    if (power_) collisionTrigger_ = EnemyCollisionTrigger::create(*this, power_->enemyCollisionRange(), offset);
    animateByName("idle");
}

void RockPowerRock::crumble() {
    throwBackTrigger_ = nullptr;
    // Destroyed before the closing animation, so a crumbling rock no longer stops enemies.
    if (collisionTrigger_) collisionTrigger_->destroyTrigger();
    animateByName("end", 1, [this] { removeFromParent(); });
}

}  // namespace ombrelast
