/*
 * Answers where a point, circle or segment lies in relation to the water areas and enemy lanes
 * that `GameLogic` holds for the level, and turns a height on the map into a drawing order.
 * Nothing is stored here, so the answers follow the current lists. The searches for a nearest spot
 * return an empty `PathSpot` when no lane or area yields one.
 */
#include "Classes/Model/Battle/MapShared.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"

namespace ombrelast::MapShared {
namespace {

constexpr float kZOrdersPerPoint = 1000;

// A level without such areas counts as water everywhere, so an empty list gives true.
bool isInsideAny(const Paths& areas, Point point) {
    return areas.empty() ||
           std::ranges::any_of(areas, [&](const auto& area) { return area->pointIsInsidePath(point); });
}

}  // namespace

int calculateZOrderWithLayer(int layer, float y) {
    const auto middle = static_cast<float>(calculateZOrderWithLayer(layer));
    // The lower a thing stands, the higher its order, so it is drawn over what is behind it. One
    // point of height makes 1000 steps, so two units half a point apart still differ by 500.
    return static_cast<int>(middle + winSize().height * kZOrdersPerPoint - y * kZOrdersPerPoint);
}

bool pointIsInsideWaterAreas(Point point) {
    return isInsideAny(GameLogic::sharedLogic().getWaterAreasMerged(), point);
}

bool pointIsInsideDeepWaterAreas(Point point) {
    return isInsideAny(GameLogic::sharedLogic().getDeepWaterAreasMerged(), point);
}

// Without areas the answer is false, which agrees with a map that is all water.
bool circleIntersectsLandAreas(Point centre, float radius) {
    return std::ranges::any_of(GameLogic::sharedLogic().getWaterAreasMerged(),
                               [&](const auto& area) { return area->circleIntersectsPath(centre, radius); });
}

bool segmentIntersectsDeepWaterAreasWithSegmentOrigin(Point a, Point b) {
    const Paths& areas = GameLogic::sharedLogic().getDeepWaterAreas();
    return areas.empty() || std::ranges::any_of(areas, [&](const auto& area) {
               return area->segmentIntersectsWithSegmentOrigin(a, b, false);
           });
}

PathSpot nearestEnemyPathPointToPoint(Point point, const Paths& excluded, float minimumDistance) {
    PathSpot best;
    for (const Ref<PathFinder>& path : GameLogic::sharedLogic().getEnemyPaths()) {
        if (Utils::contains(excluded, path)) continue;
        const int index = path->nearestPointIndexToPoint(point);
        // A negative index means that the lane offers no point to compare.
        if (index < 0) continue;
        const Point position = path->getSmoothPathPointAtIndex(index);
        const float distance = point.distance(position);
        if (!best || (distance > minimumDistance && distance < point.distance(best.point)))
            best = {path, index, position};
    }
    return best;
}

PathSpot nearestAreaSegmentToPoint(Point point, const Paths& areas) {
    PathSpot best;
    float bestDistance = 0;
    for (const Ref<PathFinder>& area : areas) {
        Point projected;
        const int index = area->nearestSegmentIndexToPoint(point, &projected, false);
        if (index < 0) continue;
        const float distance = point.distanceSquared(area->getPoint()[index]);
        // `bestDistance` starts at 0, which nothing could beat, so the first usable area is taken
        // without comparing. On a tie the earlier area stays.
        if (best && distance >= bestDistance) continue;
        best = {area, index, projected};
        bestDistance = distance;
    }
    return best;
}

// Searches the separate areas, whereas `pointIsInsideWaterAreas` tests the merged ones.
PathSpot nearestWaterSegmentToPoint(Point point) {
    return nearestAreaSegmentToPoint(point, GameLogic::sharedLogic().getWaterAreas());
}

PathSpot nearestDeepWaterSegmentToPoint(Point point) {
    return nearestAreaSegmentToPoint(point, GameLogic::sharedLogic().getDeepWaterAreas());
}

}  // namespace ombrelast::MapShared
