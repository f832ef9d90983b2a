/*
 * Sends a small, fixed number of arrows round the loop that a shop's units walk. PathArrow::init()
 * calls addPaths() and arranges the spawning. The lap time and arrow count are worked out after
 * that, and pathDelay() spaces the arrows by them. createArrow() stops the spawning once enough
 * arrows are out, and they keep circling until end().
 */
#include "Classes/Model/NPC/NPCPathArrow.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Model/NPC/NPCUnit.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"

namespace ombrelast {
namespace {

constexpr float kLapsPerNominalLap = 5;
constexpr float kNominalSpeed = 50;

class NPCPathArrowObject : public PathArrowObject {
    Ref<Action> createMovementActionWithDefinition(const PathArrowDefinition& definition) const override {
        // The lap repeats without end, so an arrow has no last stretch to fade on, which is why no
        // fade is set up below.
        return repeatForever(
            cardinalSplineTo(NPCPathArrow::getDurationWithDefinition(definition), definition.getPoints(), 0));
    }
    Ref<Action> setupFadeOutWithDefinition(const PathArrowDefinition& /*definition*/) override { return nullptr; }
    PathArrowTail::Shape tailShape() const override { return {20, 5, 3, 5}; }
};

}  // namespace

bool NPCPathArrow::initWithNPCBuilding(BuildingNPCBase& shop, SubMenuLayer& menu) {
    // Must come before init(), which runs addPaths(), and that asks the building for its class
    // name.
    building_ = &shop;
    if (!init() || getPaths().empty()) return false;
    menu.setSubMenuListener(this);
    lapTime_ = getDurationWithDefinition(*getPaths().front()) / kLapsPerNominalLap;
    // At a device factor of 1, a loop of 2000 has a nominal lap of 40 seconds and a lapTime_ of 8.
    // Then 8 / 0.7 - 1 is cut to 10 arrows, and pathDelay() becomes 8 / 11, about 0.73 seconds. A
    // very short loop still gets one arrow.
    arrowCount_ = std::max(static_cast<int>(lapTime_ / kArrowSeconds - 1), 1);
    return true;
}

float NPCPathArrow::getPathLengthWithDefinition(const PathArrowDefinition& definition) {
    const std::vector<Point>& points = definition.getPoints();
    if (points.empty()) return 0;
    float length = 0;
    // Starting from the last point makes the first step measure the closing stretch. For (0,0),
    // (3,0), (3,4) the sum is 5 + 3 + 4 = 12, and a single point gives 0.
    Point previous = points.back();
    for (const Point point : points) length += std::exchange(previous, point).distance(point);
    return length;
}

float NPCPathArrow::getDurationWithDefinition(const PathArrowDefinition& definition) {
    return getPathLengthWithDefinition(definition) / kNominalSpeed / typeDevice();
}

void NPCPathArrow::addPaths() {
    // Without a loop the list of paths stays empty, and initWithNPCBuilding() then answers false.
    if (PathFinder* loop = BuildingNPCBase::pathOfShop(building_->getClassNameBuilding())) {
        addPathToArray(*loop, kLaneColour, true, NPCUnit::kLoopStart);
    }
}

void NPCPathArrow::createArrow() {
    if (getChildrenCount() < arrowCount_) {
        PathArrow::createArrow();
    } else {
        unscheduleAllSelectors();
    }
}

Ref<PathArrowObject> NPCPathArrow::newArrow(PathArrowDefinition& definition) {
    const auto arrow = make<NPCPathArrowObject>();
    return arrow->initWithPathArrow(*this, definition) ? arrow : nullptr;
}

void NPCPathArrow::end() {
    PathArrow::end();
    // The shop may hold a different arrow by now, and that one must stay.
    if (building_ && building_->getPathArrow() == this) building_->setPathArrow(nullptr);
}

}  // namespace ombrelast
