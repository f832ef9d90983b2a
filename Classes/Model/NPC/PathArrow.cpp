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

/// Takes the first lane and its siblings off the list, and answers the one in their middle.
PathFinder* takeGroup(Paths& lanes, bool quick) {
    const Paths siblings = GameLogic::sharedLogic().getSiblingPaths(*lanes.front(), quick);
    std::erase_if(
        lanes, [&](const PathFinder* lane) { return std::ranges::count(siblings, lane, &Ref<PathFinder>::get) > 0; });
    return GameLogic::getCentrePathOfSiblings(siblings);
}

Paths lanesOfComingWave() {
    constexpr int kElementsSkipped = 2;
    const WaveManager& script = WaveManager::shareManager();
    const Paths& all = GameLogic::sharedLogic().getEnemyPaths();
    Paths lanes;
    for (int index = script.getWaveElementsArrayIndex() + kElementsSkipped;
         index < script.getWaveElementsArrayCount() && !script.isWaveAtIndex(index); ++index) {
        if (!script.isEnemyAtIndex(index)) continue;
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
        if (PathFinder* centre = takeGroup(lanes, false)) addPathToArray(*centre, kLaneColour, false, 0);
    }
    bringComingWaveToFront();
    for (PathFinder* lane : logic.getLootPaths()) addPathToArray(*lane, kLootColour, false, 0);
}

void PathArrow::bringComingWaveToFront() {
    for (Paths lanes = lanesOfComingWave(); !lanes.empty();) {
        const PathFinder* centre = takeGroup(lanes, true);
        const auto shown = std::ranges::find(paths_, centre, &PathArrowDefinition::getOriginalInputPath);
        if (shown != paths_.end()) std::rotate(paths_.begin(), shown, shown + 1);
    }
}

void PathArrow::addPathToArray(PathFinder& path, Color4F colour, bool closed, int startIndex) {
    if (path.getSmoothPointCount() < startIndex + 2) return;
    const auto definition = make<PathArrowDefinition>(path, colour, closed, startIndex);
    if (definition->getPoints().size() >= 2) paths_.push_back(definition);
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
