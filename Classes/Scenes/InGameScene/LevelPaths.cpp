/*
 * Turns the "Paths" and "LootPaths" of a level's file into `PathFinder` objects and files them in
 * the lists of the shared `GameLogic`. A path starts as scaled points, then gets the precomputed
 * data that its kind needs, and is stored in the list of that kind. Lanes come first, because a
 * separate loot list replaces theirs and the links between crossing enemy lanes need the full
 * list. The water areas are gathered before they are merged, since merging reads the finished
 * lists.
 */
#include "Classes/Scenes/InGameScene/LevelPaths.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"

namespace ombrelast::LevelPaths {
namespace {

GameLogic& logic() {
    return GameLogic::sharedLogic();
}

// Pads to two digits: 3 with the stem "LootPath" gives "LootPath03", and 12 gives "LootPath12".
std::string numberedName(const std::string& stem, size_t number) {
    return format("%s%02zu", stem.c_str(), number);
}

Ref<PathFinder> pathThrough(const std::string& name, const Value& points) {
    Ref<PathFinder> path = PathFinder::createWithName(name);
    for (const Value& point : points.items()) path->addPointWithPosition(point.asPoint() * typeDevice());
    return path;
}

void addToPathsLayerPathWithName(PathFinder& path) {
    // A later path of the same name takes over the entry, as a lane of "LootPaths" does with its
    // namesake from "Paths".
    logic().getpaths()[path.getName()] = &path;
}

void addEnemyPath(PathFinder& path, const Value& entry) {
    path.isTeleport = entry["IsTeleport"].asBool();
    path.teleportedPath = entry["TeleportedPath"].asString();
    path.delay = entry["delay"].asFloat();
    path.calculateSmoothLinePoints();
    logic().getEnemyPaths().push_back(&path);
}

void addLootPath(PathFinder& path) {
    path.calculateSmoothLinePoints();
    path.calculateDistancesToMothership();
    logic().getLootPaths().push_back(&path);
}

void addLanesAndLoops(const Value& paths) {
    for (const auto& [name, entry] : paths.entries()) {
        const Ref<PathFinder> path = pathThrough(name, entry["Points"]);
        if (name.starts_with("EnemyPath")) {
            addEnemyPath(*path, entry);
        } else if (name.starts_with("LootPath")) {
            addLootPath(*path);
        } else if (name.starts_with("NPCPath") || name.starts_with("TriggerArea")) {
            path->calculateCirclePath();
            (name.starts_with("NPC") ? logic().getNPCPaths() : logic().getTriggerAreas()).push_back(path);
        } else {
            // Water areas end up here: the path just built is dropped unregistered, and
            // `setupEnemyPaths` reads them again from the same entries.
            continue;
        }
        addToPathsLayerPathWithName(*path);
    }
}

/// These replace the loot lanes of "Paths".
void setupLootPaths(const Value& lanes) {
    if (lanes.empty()) return;
    logic().getLootPaths().clear();
    for (const Value& points : lanes.items()) {
        // The list's size serves as the next number, so the name has to be made before
        // `addLootPath` makes the list grow. After the clearing above, the first lane is
        // "LootPath00".
        const Ref<PathFinder> path = pathThrough(numberedName("LootPath", logic().getLootPaths().size()), points);
        addLootPath(*path);
        addToPathsLayerPathWithName(*path);
    }
}

/// The areas are numbered anew, in the file's order. A circular area is closed into a loop.
void addPathsWithLayerName(const Value& paths, const std::string& stem, Paths& areas, bool circular) {
    for (const auto& [name, entry] : paths.entries()) {
        // The stem must open the name, so "DeepWaterArea1" is not taken for a "WaterArea".
        if (!name.starts_with(stem)) continue;
        areas.push_back(pathThrough(numberedName(stem, areas.size()), entry["Points"]));
        if (circular) areas.back()->calculateCirclePath();
        addToPathsLayerPathWithName(*areas.back());
    }
}

void addClosedPolygonPathsWithLayerName(const Value& paths, const std::string& stem, Paths& areas) {
    addPathsWithLayerName(paths, stem, areas, false);
}

/// One polygon that reaches every area through a seam from the origin, so that one inside test covers them all.
void addMergedClosedPolygonPathWithLayerName(const Paths& areas, const std::string& stem, Paths& merged) {
    if (areas.empty()) return;
    const Ref<PathFinder> polygon = PathFinder::createWithName(numberedName(stem, 0));
    for (const Ref<PathFinder>& area : areas) {
        // An area without points has no first point to return to below.
        if (area->getPoint().empty()) continue;
        // The seam runs from the origin to the area's first point and back along the same line, so
        // it encloses nothing. Two areas of four points each give 2 × (1 + 4 + 1) + 1 = 13 points.
        polygon->addPointWithPosition({0, 0});
        for (const Point point : area->getPoint()) polygon->addPointWithPosition(point);
        polygon->addPointWithPosition(area->getPoint().front());
    }
    polygon->addPointWithPosition({0, 0});
    polygon->calculateCirclePath();
    merged.push_back(polygon);
}

void linkCrossingPaths(const Paths& lanes) {
    for (size_t i = 0; i < lanes.size(); ++i) {
        // Starting at `i + 1` tests a pair once and never a lane against itself; the link is then
        // entered on both sides.
        for (size_t j = i + 1; j < lanes.size(); ++j) {
            if (!lanes[i]->hasCommonPointWithPath(*lanes[j], true)) continue;
            lanes[i]->getPathsWithCommonPoints().push_back(lanes[j]);
            lanes[j]->getPathsWithCommonPoints().push_back(lanes[i]);
        }
    }
}

}  // namespace

bool setupEnemyPaths(const Value& level) {
    const Value& paths = level["Paths"];
    if (!verify(!paths.entries().empty(), "A level must have paths")) return false;

    addLanesAndLoops(paths);
    // Waits until "Paths" has been read to the end, so that a lane named by `teleportedPath` is
    // registered by now even if it comes later in the file.
    for (const Ref<PathFinder>& lane : logic().getEnemyPaths()) lane->calculateDistancesToMothership();
    setupLootPaths(level["LootPaths"]);

    addClosedPolygonPathsWithLayerName(paths, "WaterArea", logic().getWaterAreas());
    addMergedClosedPolygonPathWithLayerName(logic().getWaterAreas(), "WaterAreasMerged", logic().getWaterAreasMerged());
    addClosedPolygonPathsWithLayerName(paths, "DeepWaterArea", logic().getDeepWaterAreas());
    addMergedClosedPolygonPathWithLayerName(logic().getDeepWaterAreas(), "DeepWaterAreasMerged",
                                            logic().getDeepWaterAreasMerged());

    linkCrossingPaths(logic().getEnemyPaths());
    return true;
}

}  // namespace ombrelast::LevelPaths
