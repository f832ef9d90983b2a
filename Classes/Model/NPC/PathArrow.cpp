#include "Classes/Model/NPC/PathArrow.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"

namespace ombrelast {
namespace {

constexpr Color4F kLootColour{0.8f, 0.8f, 0, 1};
constexpr float kLeaveSeconds = 1;
constexpr float kOldArrowsLingerSeconds = 0.1f;
constexpr float kSecondsBetweenSwitches = 3;

/// A lane of fewer than two points has no direction to show, and would count as running alongside every other.
bool isWalkable(const PathFinder& lane) {
    return lane.getSmoothPointCount() >= 2;
}

/// Lanes that run alongside each other, and the one in their middle, along which the preview shows them all.
struct Group {
    PathFinder* centre;
    Paths lanes;
};

/// Takes the first lane and those of its siblings that are still on the list off it.
Group takeGroup(Paths& lanes) {
    const Paths siblings = GameLogic::sharedLogic().getSiblingPaths(*lanes.front(), false);
    Group group{GameLogic::getCentrePathOfSiblings(siblings), {}};
    std::erase_if(lanes, [&](const Ref<PathFinder>& lane) {
        if (std::ranges::count(siblings, lane) == 0) return false;
        group.lanes.push_back(lane);
        return true;
    });
    return group;
}

Paths lanesOfComingWave() {
    constexpr int kElementsSkipped = 2;
    const WaveManager& script = WaveManager::shareManager();
    const Paths& all = GameLogic::sharedLogic().getEnemyPaths();
    Paths lanes;
    for (int index = script.getWaveElementsArrayIndex() + kElementsSkipped;
         index < script.getWaveElementsArrayCount() && !script.isWaveAtIndex(index); ++index) {
        // A loot ship's number counts the loot lanes, which are shown last in any case.
        if (script.laneTypeAtIndex(index) != LaneType::Normal) continue;
        const std::string number = std::to_string(script.enemyLaneAtIndex(index));
        const auto lane =
            std::ranges::find_if(all, [&](const PathFinder* each) { return each->getName().ends_with(number); });
        if (lane != all.end() && isWalkable(**lane)) lanes.push_back(*lane);
    }
    return lanes;
}

}  // namespace

bool PathArrow::init() {
    addPaths();
    runAction(sequence(delay(delayBeforeFirstArrow()), call([this] { scheduleDelegate(); })));
    Director::shared().setNextDeltaTimeZero(true);
    return true;
}

void PathArrow::scheduleDelegate() {
    schedule(&PathArrow::createArrow, pathDelay());
}

void PathArrow::addPaths() {
    GameLogic& logic = GameLogic::sharedLogic();
    Paths lanes = logic.getEnemyPaths();
    std::erase_if(lanes, [](const PathFinder* lane) { return !isWalkable(*lane); });
    // Highest start first. Lanes that start level keep the order that a selection sort leaves them in, which decides
    // which lane of a group is asked for its siblings.
    const auto startHeight = [](const PathFinder* lane) { return lane->getSmoothPathPointAtIndex(1).y; };
    for (auto first = lanes.begin(); first != lanes.end(); ++first)
        std::iter_swap(first, std::ranges::max_element(first, lanes.end(), {}, startHeight));
    while (!lanes.empty()) {
        const Group group = takeGroup(lanes);
        if (!group.centre) continue;
        if (PathArrowDefinition* shown = addPathToArray(*group.centre, kLaneColour, false, 0))
            shown->setLanesShown(group.lanes);
    }
    bringComingWaveToFront();
    for (PathFinder* lane : logic.getLootPaths()) addPathToArray(*lane, kLootColour, false, 0);
}

void PathArrow::bringComingWaveToFront() {
    // Each group goes in front of those brought before it, so the group met last in the wave leads.
    for (Paths lanes = lanesOfComingWave(); !lanes.empty();) {
        const PathFinder& lane = *lanes.front();
        const auto shown =
            std::ranges::find_if(paths_, [&](const Ref<PathArrowDefinition>& path) { return path->showsLane(lane); });
        if (shown == paths_.end()) {
            lanes.erase(lanes.begin());
            continue;
        }
        std::erase_if(lanes, [&](const PathFinder* each) { return (*shown)->showsLane(*each); });
        std::rotate(paths_.begin(), shown, shown + 1);
    }
}

PathArrowDefinition* PathArrow::addPathToArray(PathFinder& path, Color4F colour, bool closed, int startIndex) {
    if (path.getSmoothPointCount() < startIndex + 2) return nullptr;
    const auto definition = make<PathArrowDefinition>(path, colour, closed, startIndex);
    if (definition->getPoints().size() < 2) return nullptr;
    paths_.push_back(definition);
    return definition;
}

void PathArrow::createArrow() {
    if (!active_ || paths_.empty()) return;
    if (const Ref<PathArrowObject> arrow = newArrow(*paths_[currentPathIndex_])) addChild(arrow);
}

std::vector<PathArrowObject*> PathArrow::getPathObjects() const {
    std::vector<PathArrowObject*> arrows;
    for (Node* child : getChildren()) arrows.push_back(static_cast<PathArrowObject*>(child));
    return arrows;
}

void PathArrow::pathEndReached(const PathArrowObject& arrow) {
    if (paths_.empty()) return;
    const PathArrowDefinition* finished = paths_[currentPathIndex_];
    if (!allowPathSwitching_ || arrow.getDefinition() != finished) return;
    currentPathIndex_ = (currentPathIndex_ + 1) % static_cast<int>(paths_.size());
    allowPathSwitching_ = false;
    runAction(sequence(delay(kOldArrowsLingerSeconds), call([this, finished] {
                           for (PathArrowObject* each : getPathObjects()) {
                               if (each->getDefinition() == finished) each->end();
                           }
                       })));
    runAction(sequence(delay(kSecondsBetweenSwitches), call([this] { allowPathSwitching_ = true; })));
}

void PathArrow::end() {
    if (!std::exchange(active_, false)) return;
    for (PathArrowObject* arrow : getPathObjects()) arrow->end();
    runAction(sequence(delay(kLeaveSeconds), removeSelf()));
}

}  // namespace ombrelast
