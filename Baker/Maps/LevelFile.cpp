/*
 * Builds two trees for property lists: the level file and its wave script. Small helpers make the
 * strings, lists and dictionaries, and numbers and flags are stored as strings too. Paths get
 * numbered keys, and shops, walls and spawns refer to other entries by number, so the order of
 * routes, shops and currents must stay the same wherever they are walked. The wave script counts
 * lanes just as the path keys do.
 */
#include "Baker/Maps/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

constexpr int kTowerLevels = 5;
constexpr int kTriggerCorners = 12;

Json text(std::string value) {
    Json result;
    result.type = Json::Type::String;
    result.text = std::move(value);
    return result;
}

Json text(double value) {
    return text(formatNumber(value));
}

Json text(Point point) {
    // Adding zero turns a negative zero into a plain one.
    return text("{" + formatNumber(std::round(point.x) + 0.0) + "," + formatNumber(std::round(point.y) + 0.0) + "}");
}

Json list() {
    Json result;
    result.type = Json::Type::Array;
    return result;
}

Json list(const Polyline& points) {
    Json result = list();
    for (const Point point : points) result.children.push_back(text(point));
    return result;
}

// The key is stored in the value itself, and entries keep the order in which they are added. A key
// that is already there is not replaced.
void add(Json& dictionary, std::string key, Json value) {
    value.key = std::move(key);
    dictionary.children.push_back(std::move(value));
}

Json dictionary(std::initializer_list<std::pair<const char*, Json>> entries = {}) {
    Json result;
    result.type = Json::Type::Object;
    for (const auto& [key, value] : entries) add(result, key, value);
    return result;
}

// Pads to two digits, so 7 gives "EnemyPath07" and 12 gives "EnemyPath12".
std::string numbered(const std::string& stem, std::size_t number) {
    return stem + (number < 10 ? "0" : "") + std::to_string(number);
}

// Closes each outline by repeating its first point at the end, so every area needs at least one
// point. The areas are taken by value because of this change.
void addAreas(Json& paths, const std::string& stem, std::vector<Polyline> areas) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        areas[i].push_back(areas[i].front());
        add(paths, numbered(stem, i), dictionary({{"Points", list(areas[i])}}));
    }
}

// The lanes of a tunnel are dealt out over those of its exit. Three lanes that lead to a route
// with `firstLane` 4 and two lanes come out on 4, 5 and 4. Several lanes may share an exit, and an
// exit may have lanes that no tunnel lane reaches.
void addLanes(Json& paths, const Level& level, const Route& route) {
    for (std::size_t i = 0; i < route.lanes.size(); ++i) {
        Json lane = dictionary({{"Points", list(route.lanes[i])}});
        if (!route.tunnelTo.empty()) {
            const Route& exit = level.route(route.tunnelTo, route.where);
            add(lane, "IsTeleport", text("1"));
            add(lane, "TeleportedPath", text(numbered("EnemyPath", exit.firstLane + i % exit.lanes.size())));
            add(lane, "delay", text(route.tunnelDelay));
        }
        add(paths, numbered("EnemyPath", route.firstLane + i), lane);
    }
}

Json pathsOf(const Level& level, const Waters& waters) {
    Json paths = dictionary();
    for (const Route& route : level.routes) addLanes(paths, level, route);
    // Loot has a key of its own, outside the numbering of the enemy lanes.
    if (level.loot) add(paths, "LootPath00", dictionary({{"Points", list(level.loot->lanes.front())}}));
    for (std::size_t i = 0; i < level.shops.size(); ++i) {
        add(paths, numbered("NPCPath", i), dictionary({{"Points", list(level.shops[i].walk())}}));
    }
    addAreas(paths, "WaterArea", waters.areas);
    addAreas(paths, "DeepWaterArea", waters.deepAreas);
    std::vector<Polyline> triggers;
    // One area is added for each current, in order, so that "TriggerArea" numbers match the
    // entries of `triggersOf`.
    for (const Phrase& current : level.currents)
        triggers.push_back(current.ellipses().front().outline(kTriggerCorners));
    addAreas(paths, "TriggerArea", triggers);
    return paths;
}

// A kind's string lists the digits of its allowed levels: "135" gives "1" for levels 1, 3 and 5
// and "0" for 2 and 4. The search is for a single digit, so this notation cannot go beyond level
// 9.
Json towerLevelsOf(const Level& level) {
    level.towers.allowKeys({"Cannon", "Chem", "Grape", "Voodoo"});
    Json towers = dictionary();
    for (const std::string kind : {"Cannon", "Chem", "Grape", "Voodoo"}) {
        Json levels = dictionary();
        for (int number = 1; number <= kTowerLevels; ++number) {
            const std::string digit = std::to_string(number);
            const bool allowed = level.towers.at(kind).string().find(digit) != std::string::npos;
            add(levels, "Level" + digit, text(allowed ? "1" : "0"));
        }
        add(towers, kind + "Tower", levels);
    }
    return towers;
}

Json shopsOf(const Level& level) {
    Json shops = list();
    for (const Shop& shop : level.shops) {
        // The size before the entry is added is the shop's own index, which is also the number of
        // its "NPCPath".
        shops.children.push_back(dictionary({{"unitName", text(shop.kind + "NPCShop")},
                                             {"position", text(shop.position)},
                                             {"pathAndSpawnIndex", text(std::to_string(shops.children.size()))}}));
    }
    return shops;
}

Json triggersOf(const Level& level) {
    Json triggers = list();
    for (const Phrase& current : level.currents) {
        triggers.children.push_back(dictionary(
            {{"className", text("SpeedModificationTrigger")}, {"triggerSpeed", text(current.number("speed", 0))}}));
    }
    return triggers;
}

Json wallsOf(const Level& level) {
    Json walls = list();
    for (const Phrase& wall : level.walls) {
        // Wall number i names trigger number i, so walls and currents pair up by their order in
        // the source. `checkLevel` reports a level whose counts differ.
        walls.children.push_back(dictionary({{"className", text(wall.name() + "WallDestructible")},
                                             {"HP", text(wall.number("hp", 1))},
                                             {"position", text(wall.point())},
                                             {"trigger", text(std::to_string(walls.children.size()))}}));
    }
    return walls;
}

// A phrase with several points gives one entry for each, all with the same settings. Mirroring
// shows as a negative orientation: a scale of 0.5 becomes -0.5, while "scale" itself stays
// positive. The turn changes sign, and subtracting it from 0 keeps a missing turn at plain zero,
// where a unary minus would give negative zero.
Json propsOf(const Level& level) {
    Json props = list();
    for (const Phrase& prop : level.props) {
        const double scale = prop.number("scale", 1);
        for (const Point position : prop.points) {
            props.children.push_back(dictionary({{"className", text(prop.name() + "VisualProp")},
                                                 {"position", text(position)},
                                                 {"delay", text(prop.number("delay", 0))},
                                                 {"scale", text(scale)},
                                                 {"orientation", text(prop.has("mirror") ? -scale : scale)},
                                                 {"rotation", text(0 - prop.number("turn", 0))},
                                                 {"overlapObjects", text(prop.has("over") ? "1" : "0")}}));
        }
    }
    return props;
}

/// Builds a wave script, in which every spawn is followed by exactly one delay.
class ScriptWriter {
public:
    explicit ScriptWriter(const Level& level) : level_(level) {}

    // The gap after a spawn is held back in `pause_` and written only when the next spawn comes.
    // The gap left at the end of a wave thus becomes its skippable delay, and the last wave ends
    // without one. Resetting `pause_` keeps a delay from being written between the heading and the
    // first spawn.
    void addWave(const Json& wave, bool isLast) {
        append("### Wave " + std::to_string(++waves_));
        pause_ = -1;
        for (const std::string& step : split(wave.string(), ";")) addStep(split(step), wave.where);
        // Still negative when no step has spawned anything, for instance when the only count is 0.
        if (pause_ < 0) wave.fail("a wave needs an enemy");
        if (!isLast) append("DelaySkippable;" + formatNumber(pause_));
    }

    const Json& script() const { return script_; }

private:
    void append(std::string element) { script_.children.push_back(text(std::move(element))); }

    // The step "3 A+B left+right 2" spawns A on left, B on right and A on left, with 2 seconds
    // between them. Enemies and routes cycle separately, so the lists may differ in length. A
    // fraction in the count is cut off, and a negative count spawns nothing.
    void addStep(const std::vector<std::string>& words, const Location& where) {
        // A wait replaces the gap still pending and does not add to it: after a gap of 2, "wait
        // 10" leaves 10. Before the first spawn there is no gap to replace, so a wait falls
        // through to the error below.
        if (words.size() == 2 && words[0] == "wait" && pause_ >= 0) {
            pause_ = parseNumber(words[1], where);
            return;
        }
        if (words.size() != 4) throw Error(where, "a step is 'COUNT ENEMIES ROUTES GAP' or, after one, 'wait SECONDS'");
        const std::vector<std::string> enemies = split(words[1], "+"), routes = split(words[2], "+");
        if (enemies.empty() || routes.empty()) throw Error(where, "a step needs an enemy and a route");
        const auto count = static_cast<std::size_t>(std::max(0.0, parseNumber(words[0], where)));
        for (std::size_t i = 0; i < count; ++i) {
            if (pause_ >= 0) append("Delay;" + formatNumber(pause_));
            append(className(enemies[i % enemies.size()]) + ";" + nextLane(routes[i % routes.size()], where));
            pause_ = parseNumber(words[3], where);
        }
    }

    static std::string className(const std::string& enemy) {
        return enemy.starts_with("LootShip") || enemy.ends_with("Egg") ? enemy : enemy + "Enemy";
    }

    /// Units take the lanes of a route in turn.
    std::string nextLane(const std::string& routeName, const Location& where) {
        // Loot has no lane number. In a level without loot the name is looked up like any other.
        if (routeName == "loot" && level_.loot) return "0;Loot";
        const Route& route = level_.route(routeName, where);
        // The count starts at 0 and runs on from wave to wave. With `firstLane` 2 and three lanes,
        // spawns go to 2, 3, 4 and then 2 again.
        return std::to_string(route.firstLane + sent_[routeName]++ % route.lanes.size());
    }

    const Level& level_;
    Json script_ = list();
    int waves_ = 0;
    double pause_ = -1;  // seconds until the next spawn; negative before a wave's first
    std::map<std::string, std::size_t> sent_;
};

}  // namespace

// The file name here must match the one under which `bakeWaves` writes the script. Shops, currents
// and walls get their keys only when the level has some.
Json levelFile(const Level& level, const Waters& waters) {
    Json file = dictionary({{"WavesFilename", text(level.name + "_waves.plist")},
                            {"Mothership", text(level.ship)},
                            {"MothershipCredits", text(level.coins)},
                            {"MaxTowerLevels", towerLevelsOf(level)},
                            {"Buoys", list(level.spots)},
                            {"Paths", pathsOf(level, waters)},
                            {"VisualProps", propsOf(level)}});
    if (!level.shops.empty()) add(file, "NPCTowers", shopsOf(level));
    if (!level.currents.empty()) add(file, "TriggerClass", triggersOf(level));
    if (!level.walls.empty()) add(file, "DestructibleObjects", wallsOf(level));
    return file;
}

Json waveScript(const Json& source, const Level& level) {
    ScriptWriter writer(level);
    // The last wave is told by its address, not its content, so an equal wave earlier on is not
    // mistaken for it. This needs `wave` to stay a reference.
    for (const Json& wave : source.array()) writer.addWave(wave, &wave == &source.array().back());
    return writer.script();
}

}  // namespace baker
