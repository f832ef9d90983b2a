#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>

#include "Baker/Core/Sources.h"
#include "Baker/Core/Text.h"
#include "Baker/Maps/LevelFile.h"
#include "Baker/Maps/LevelRules.h"

namespace baker {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

const std::string kStraight = "west: \"-70,400 400,400\"";
const std::string kSpots = "200,480 400,320";

Level levelWith(const std::string& routes, const std::string& spots = kSpots) {
    const std::string text = R"({theme: "Tropical", coins: 100, ship: "900,380", spots: ")" + spots +
                             R"(", towers: {Cannon: "1", Chem: "1", Grape: "1", Voodoo: "1"}, routes: {)" + routes +
                             "}}";
    return Level::read(Json::parse(text, "test"), "level01");
}

std::vector<std::string> textsOf(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& item : list.array()) texts.push_back(item.string());
    return texts;
}

Point pointOf(const Json& text) {
    const std::vector<std::string> halves = split(text.string(), "{,}");
    return {std::stod(halves.at(0)), std::stod(halves.at(1))};
}

/// The paths of a level file whose names start with `stem`.
std::vector<Polyline> pathsOf(const Json& file, const std::string& stem) {
    std::vector<Polyline> paths;
    for (const Json& path : file.at("Paths").members()) {
        if (!path.key.starts_with(stem)) continue;
        Polyline& line = paths.emplace_back();
        for (const Json& point : path.at("Points").array()) line.push_back(pointOf(point));
    }
    return paths;
}

std::string near(Point point) {
    return " near " + std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

bool hasLaneNear(const Json& file, Point point) {
    return std::ranges::any_of(pathsOf(file, "EnemyPath"),
                               [&](const auto& lane) { return distanceTo(lane, point) < 45; });
}

class MapsTest : public testing::Test {
protected:
    struct Shipped {
        Level level;
        Waters waters;
        Json file;
        std::vector<std::string> script;

        /// The index of the first element that starts so; the script's length when there is none.
        std::size_t find(const std::string& start) const {
            return std::ranges::find_if(script, [&](const auto& line) { return line.starts_with(start); }) -
                   script.begin();
        }
        bool spawns(const std::string& start) const { return find(start) < script.size(); }
    };

    Shipped shipped(int number) {
        const std::string name = (number < 10 ? "level0" : "level") + std::to_string(number);
        const Level level = Level::read(job_.readJson("Maps/" + name + ".level.json"), name);
        const Json script = waveScript(job_.readJson("Maps/" + name + ".waves.json"), level);
        const Waters waters(level);
        return {level, waters, levelFile(level, waters), textsOf(script)};
    }

    Sources sources_{OMBRELAST_CONTENT_DIR};
    Job job_{sources_, "test", false};
};

TEST_F(MapsTest, AnIslandIsAHoleInTheWater) {
    const Field ring([](Point at) { return 50 - std::abs(length(at - Point{500, 400}) - 150); });
    const std::vector<Polyline> outlines = ring.outlines(1);
    EXPECT_EQ(outlines.size(), 2u);
    EXPECT_TRUE(encloses(outlines, {650, 400}));
    EXPECT_FALSE(encloses(outlines, {500, 400}));
    EXPECT_NEAR(Field([&](Point at) { return 7 * ring(at); }).distances()({800, 400}), -100, 1);
}

TEST_F(MapsTest, ATunnelJoinsEachLaneToItsOwnExit) {
    const Level level = levelWith(R"(in: "tunnel=out delay=9 -70,400 400,400", out: "600,400 700,400")");
    const Json paths = levelFile(level, Waters(level)).at("Paths");
    EXPECT_EQ(paths.at("EnemyPath01").at("TeleportedPath").string(), "EnemyPath03");
    EXPECT_EQ(paths.at("EnemyPath01").at("delay").string(), "9");
    EXPECT_EQ(paths.at("EnemyPath03").find("IsTeleport"), nullptr);
}

TEST_F(MapsTest, WaveStepsTakeTurnsOverEnemiesRoutesAndLanes) {
    const Level level = levelWith(kStraight + R"(, north: "500,840 600,500")");
    const auto script = [&](const std::string& text) { return textsOf(waveScript(Json::parse(text, "waves"), level)); };
    EXPECT_THAT(script(R"(["3 Raft+Pedalo west+north 1.5; wait 20", "1 Raft north 2"])"),
                ElementsAre("### Wave 1", "RaftEnemy;0", "Delay;1.5", "PedaloEnemy;2", "Delay;1.5", "RaftEnemy;1",
                            "DelaySkippable;20", "### Wave 2", "RaftEnemy;3"));
    for (const std::string wave : {"3 Raft south 1", "3 Raft loot 1", "wait 5", "3 Raft west", "0 Raft west 1"}) {
        EXPECT_THAT([&] { script("[\n\"" + wave + "\"]"); }, ThrowsMessage<Error>(StartsWith("waves:2:"))) << wave;
    }
}

TEST_F(MapsTest, LayoutsThatWouldSpoilPlayAreRefused) {
    const std::vector<std::array<std::string, 3>> cases{
        {R"(west: "50,400 400,400")", kSpots, "start off the map"},
        {R"(west: "-70,400 400,400 600,430 660,560 540,660 410,570 400,400 480,250 700,260")", kSpots, "meets itself"},
        {R"(west: "-70,100 560,100 600,100 600,140 600,300 750,400")", kSpots, "bend"},
        {R"(west: "lanes=11 -70,400 400,400")", kSpots, "10 lanes"},
        {kStraight, "200,480 400,440", "in a lane's way"},
        {kStraight, "200,480 400,700", "too far"},
        {kStraight, "200,480 240,480", "crowds"},
    };
    for (const auto& [routes, spots, fault] : cases) {
        const Level level = levelWith(routes, spots);
        EXPECT_THAT([&] { checkLevel(job_, level, Waters(level)); }, ThrowsMessage<Error>(HasSubstr(fault)));
    }
}

TEST_F(MapsTest, TheCampaignFitsWhatTheGameFixesForEachMap) {
    struct Fixed {
        double bearing;  // of the ship's cannon
        Point hero;
        std::string boss;
    };
    const std::vector<Fixed> maps{
        {325, {285, 420}, ""}, {70, {760, 260}, ""},  {120, {680, 390}, ""}, {170, {750, 675}, "LittleFishy"},
        {0, {425, 500}, ""},   {140, {880, 450}, ""}, {200, {260, 400}, ""}, {90, {700, 500}, "WitchDoctor"},
        {70, {560, 260}, ""},  {180, {840, 610}, ""}, {270, {460, 130}, ""}, {270, {420, 230}, "Admiral"},
    };
    const Json challenges = job_.readJson("Plists/General_Plists/Challenges/LevelChallenges.plist.json");
    for (int number = 1; const Fixed& fixed : maps) {
        SCOPED_TRACE(number);
        const Shipped map = shipped(number);
        for (const Point spot : map.level.spots) EXPECT_TRUE(encloses(pathsOf(map.file, "WaterArea"), spot));
        EXPECT_TRUE(hasLaneNear(map.file, fixed.hero));
        const double radians = fixed.bearing * std::numbers::pi / 180;
        for (const Route& route : map.level.routes) {
            const Point approach = unit(route.middle[route.middle.size() - 13] - map.level.ship);
            EXPECT_TRUE(!route.tunnelTo.empty() || dot(approach, {std::sin(radians), std::cos(radians)}) > 0.85);
            // What a bunker or a necromancer lets loose takes the nearest lane, even one over land.
            EXPECT_FALSE(route.isSky && (map.spawns("Bunker") || map.spawns("Necromancer")));
        }

        for (const std::string& line : map.script) {
            if (line.starts_with("#") || line.starts_with("Delay")) continue;
            const std::string enemy = split(line, ";").front();
            EXPECT_TRUE(enemy == fixed.boss + "Enemy" ||
                        job_.exists("Plists/General_Plists/Enemies/" + enemy + ".plist.json"))
                << enemy;
        }
        if (!fixed.boss.empty()) {
            ASSERT_TRUE(map.spawns(fixed.boss));
            const std::vector rest(map.script.begin() + static_cast<std::ptrdiff_t>(map.find(fixed.boss)),
                                   map.script.end());
            EXPECT_THAT(rest, Not(Contains(StartsWith("###"))));
        }
        const auto isFlag = [](const Phrase& prop) { return prop.name() == "ChallengeFlag"; };
        EXPECT_EQ(std::ranges::any_of(map.level.props, isFlag),
                  challenges.at("level" + std::to_string(number++)).string() == "no_return");
    }
}

/// The opening view of a wide window shows the map's full width and a band of its height, and the HUD keeps its
/// corners. The ship, where the lanes end, must open in that band and clear of those corners, at 1280x768 and at
/// 1920x1080 alike. The call buttons where the lanes begin keep off the ace's button, and no buoy stands under the
/// ship or the counters.
TEST_F(MapsTest, EveryShipAndLaneOpensInSightAndClearOfTheHud) {
    struct Box {
        double left, bottom, right, top;
        bool meets(const Box& other) const {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
    };
    // In map units, the narrower band of the two windows.
    const Box band{0, 108, kMapWidth, 684};
    const std::vector<Box> corners{
        {0, 600, 290, kMapHeight},          // lives, coins and waves; the ace's button beside them
        {720, 614, kMapWidth, kMapHeight},  // the start and pause buttons
        {0, 0, 150, 160},                   // the pirate powers
        {620, 0, kMapWidth, 160},           // the open relic bar
        {940, 0, kMapWidth, 190},           // its doll
    };
    for (int number = 1; number <= 12; ++number) {
        SCOPED_TRACE(number);
        const Shipped map = shipped(number);
        const Point ship = map.level.ship;
        // The hull, the sails and the crew; its foam and the tip of its mast may go under a button.
        const Box hull{ship.x - 100, ship.y - 25, ship.x + 105, ship.y + 135};
        EXPECT_TRUE(hull.left >= band.left && hull.right <= band.right && hull.bottom >= band.bottom &&
                    hull.top <= band.top)
            << "out of sight" << near(ship);
        for (const Box& corner : corners) EXPECT_FALSE(hull.meets(corner)) << "under the HUD" << near(ship);
        // A route that comes in over the top edge has its call button hang there, which must not cover the ace's.
        const Box aceButton{210, 0, 289, kMapHeight};
        for (const Route& route : map.level.routes) {
            const Point entry = route.middle.front();
            if (entry.y <= kMapHeight) continue;
            EXPECT_FALSE(aceButton.meets({entry.x - 30, 0, entry.x + 30, kMapHeight})) << route.name << near(entry);
        }
        // A tap on the ship's picture is hers before it is a buoy's, so a buoy under her could not be built on.
        const Box picture{ship.x - 95, ship.y - 17, ship.x + 95, ship.y + 153};
        for (const Point spot : map.level.spots) {
            EXPECT_FALSE(picture.meets({spot.x, spot.y, spot.x, spot.y})) << "the spot" << near(spot);
            // A buoy is some 75 wide and 80 high, and stands a little below its spot. The counters and the ace's
            // button never leave their corner.
            const Box buoy{spot.x - 38, spot.y - 30, spot.x + 38, spot.y + 50};
            EXPECT_FALSE(buoy.meets(corners[0])) << "the spot under the HUD" << near(spot);
        }
    }
}

/// What the game takes for granted in every shipped level, beyond what the baker refuses while baking.
TEST_F(MapsTest, TheShippedLevelsHoldWhatTheGameTakesForGranted) {
    struct Expected {
        int soundZones;  // the map's own sounds: none, one or two
        std::vector<std::string>
            newSpecialisations;  // tower levels that its booster card announces, first allowed here
    };
    const std::vector<Expected> maps{
        {0, {}},          {0, {}},
        {0, {}},          {1, {}},
        {2, {"Cannon5"}}, {0, {"Grape5", "Voodoo5"}},
        {2, {"Cannon4"}}, {1, {"Chem4", "Grape4"}},
        {1, {"Chem5"}},   {0, {"Voodoo4"}},
        {1, {}},          {0, {}},
    };
    // Props that answer taps: the scene keeps one of each. Those that earn achievements must always be in sight.
    const std::vector<std::string> touchable{
        "DragonSmoke",    "Bard",      "Maiden",       "Skeleton",     "Drunk",        "OctopusNative", "OctopusShell",
        "ZombieGardener", "PandaHead", "Croc",         "RabbitEyes",   "Rabbit",       "PalmSoldier",   "UndeadSheep",
        "LostArc",        "Reaper",    "Seagull",      "Bat",          "SoundZoneOne", "SoundZoneTwo",  "Castaway",
        "Fisherman",      "Frog",      "KodamaType01", "KodamaType02", "KodamaType03"};
    const std::vector<std::string> ofAchievements{"Bard",   "DragonSmoke", "RabbitEyes", "Frog",
                                                  "Maiden", "LostArc",     "PalmSoldier"};
    const std::vector<std::pair<std::string, std::string>> pairs{{"Bard", "Hair"},
                                                                 {"OctopusNative", "OctopusShell"},
                                                                 {"ZombieGardener", "ZombieGardenerHand"},
                                                                 {"RabbitEyes", "Rabbit"}};
    const Json challenges = job_.readJson("Plists/General_Plists/Challenges/LevelChallenges.plist.json");
    const auto enemyNumber = [&](const std::string& enemy, const char* key) {
        return job_.readJson("Plists/General_Plists/Enemies/" + enemy + ".plist.json").at(key);
    };
    const double guardSpeed = enemyNumber("LootGuardEnemy", "Speed").number();
    double shortestRange = kMapWidth;
    for (const std::string kind : {"Cannon", "Chem", "Grape", "Voodoo"}) {
        const Json tower = job_.readJson("Plists/General_Plists/Towers/" + kind + "Tower.plist.json");
        for (const Json& level : tower.at("Attributes").array())
            shortestRange = std::min(shortestRange, level.at("Range").number());
    }
    const std::string golemLane = enemyNumber("AdmiralEnemy", "GolemTravelPath").string();

    std::set<std::string> openSoFar;
    for (int number = 1; const Expected& expected : maps) {
        SCOPED_TRACE(number);
        const Shipped map = shipped(number);
        const Waters& waters = map.waters;
        EXPECT_NO_THROW(checkLevel(job_, map.level, waters));
        const Json& paths = map.file.at("Paths");

        // Paths are numbered from 00 in file order, and every area closes on its first point.
        for (const std::string stem :
             {"EnemyPath", "LootPath", "NPCPath", "WaterArea", "DeepWaterArea", "TriggerArea"}) {
            std::size_t count = 0;
            for (const Json& path : paths.members()) {
                if (!path.key.starts_with(stem)) continue;
                EXPECT_EQ(path.key, (count < 10 ? stem + "0" : stem) + std::to_string(count)) << stem;
                ++count;
                const std::vector<Json>& points = path.at("Points").array();
                if (stem.ends_with("Area")) {
                    EXPECT_EQ(points.front().string(), points.back().string()) << path.key;
                }
            }
        }
        const auto countOf = [&](const std::string& stem) { return pathsOf(map.file, stem).size(); };
        const std::size_t lanes = countOf("EnemyPath");
        EXPECT_LE(countOf("LootPath"), 1u);
        const Json* classes = map.file.find("TriggerClass");
        EXPECT_EQ(classes ? classes->array().size() : 0, countOf("TriggerArea"));

        // Whatever is built on a spot reaches a lane: a tower's range is an ellipse 0.7 times as high as wide.
        for (const Point spot : map.level.spots) {
            double nearest = kMapWidth;
            for (const Route& route : map.level.routes) {
                for (const Polyline& lane : route.lanes) {
                    Polyline squeezed;
                    for (const Point point : lane) squeezed.push_back({point.x - spot.x, (point.y - spot.y) / 0.7});
                    nearest = std::min(nearest, distanceTo(squeezed, {0, 0}));
                }
            }
            EXPECT_LE(nearest, shortestRange) << "the spot" << near(spot);
        }

        // Each kind of shop once, each with the path that its units walk.
        std::set<std::string> shopKinds;
        for (const Shop& shop : map.level.shops) EXPECT_TRUE(shopKinds.insert(shop.kind).second) << shop.kind;
        EXPECT_EQ(countOf("NPCPath"), map.level.shops.size());
        for (const Route& route : map.level.routes) {
            // Rocks are laid across two lanes side by side.
            EXPECT_GE(route.lanes.size(), 2u) << route.name;
            for (const Polyline& lane : route.lanes) {
                EXPECT_LT(length(lane.front() - route.lanes.front().front()), 100) << route.name;
                // A treasure chest drops on a lane point, which it needs to be well clear of the shore; the mouths
                // of a tunnel lie in its gates.
                const bool leavesTunnel = std::ranges::count(map.level.routes, route.name, &Route::tunnelTo) > 0;
                for (std::size_t i = leavesTunnel ? 1 : 0; i + (route.tunnelTo.empty() ? 0 : 1) < lane.size(); ++i) {
                    if (!route.isSky && isOnMap(lane[i])) {
                        EXPECT_GT(waters.depth(lane[i]), 40) << route.name << near(lane[i]);
                    }
                }
            }
        }

        // The script: a marker first and after every rest and nowhere else, lanes that exist, one convoy.
        const auto& script = map.script;
        const auto routeOf = [&](int lane) {
            return std::ranges::find_if(map.level.routes, [&](const Route& route) {
                return lane >= route.firstLane && lane < route.firstLane + std::ssize(route.lanes);
            });
        };
        int spawns = 0, lootShips = 0;
        double sinceGuard = -1;
        for (std::size_t i = 0; i < script.size(); ++i) {
            const std::string& line = script[i];
            const std::vector<std::string> tokens = split(line, ";");
            if (line.starts_with("#")) {
                EXPECT_TRUE(line.starts_with("### Wave ") && (i == 0 || script[i - 1].starts_with("DelaySkippable")))
                    << i;
            } else if (line.starts_with("Delay")) {
                EXPECT_TRUE(!line.starts_with("DelaySkippable") || script.at(i + 1).starts_with("###")) << i;
                if (sinceGuard >= 0) sinceGuard += std::stod(tokens.at(1));
            } else if (tokens.size() == 3) {
                EXPECT_EQ(tokens[2], "Loot") << i;
                EXPECT_EQ(countOf("LootPath"), 1u) << i;
                if (tokens[0].starts_with("LootGuard")) sinceGuard = 0;
                if (tokens[0].starts_with("LootShip")) {
                    ++lootShips;
                    EXPECT_GT(sinceGuard * guardSpeed, 80) << "the guards lead the ship";
                    sinceGuard = -1;
                }
            } else {
                ++spawns;
                EXPECT_LT(std::stoul(tokens.at(1)), lanes) << i;
            }
        }
        EXPECT_EQ(script.front().rfind("### Wave ", 0), 0u);
        EXPECT_LE(lootShips, 1);
        if (map.spawns("LootGuard")) {
            EXPECT_EQ(lootShips, 1);
        }

        // A call button stands for a route. The route that opens a wave comes again in it, so that a scan of the
        // coming wave that starts past its opening spawn still finds every route.
        for (std::size_t marker = 0; marker < script.size(); ++marker) {
            if (!script[marker].starts_with("###")) continue;
            const std::size_t first = marker + 1;
            const std::vector<std::string> opening = split(script.at(first), ";");
            if (opening.size() != 2) continue;
            const auto route = routeOf(std::stoi(opening[1]));
            bool again = false;
            for (std::size_t i = first + 1; i < script.size() && !script[i].starts_with("###"); ++i) {
                const std::vector<std::string> tokens = split(script[i], ";");
                if (!script[i].starts_with("Delay") && tokens.size() == 2 && routeOf(std::stoi(tokens[1])) == route)
                    again = true;
            }
            EXPECT_TRUE(again) << script[marker] << " opens with the only " << route->name << " spawn";
        }

        const std::string challenge = challenges.at("level" + std::to_string(number)).string();
        if (challenge == "high_flier") {
            EXPECT_GT(spawns, (number == 6 ? 60 : 80) * 3 / 2);
        }
        if (map.spawns("AdmiralEnemy")) {
            EXPECT_GT(pathsOf(map.file, golemLane).at(0).front().x, kMapWidth) << "the golem comes from the east";
        }

        // Props.
        std::map<std::string, int> props;
        for (const Phrase& prop : map.level.props) {
            const std::string& name = prop.name();
            props[name] += static_cast<int>(prop.points.size());
            if (name.starts_with("Level")) {
                EXPECT_EQ(std::stoi(name.substr(5, 2)), number) << name;
            }
            if (std::ranges::count(ofAchievements, name)) {
                EXPECT_EQ(prop.number("delay", 0), 0) << name;
            }
            if (name == "DragonSmoke") {
                // Its tap box and flame are fixed in place.
                const Point at = prop.point();
                EXPECT_TRUE(at.x >= 365 && at.x <= 599 && at.y >= 0 && at.y <= 110) << near(at);
            }
        }
        for (const std::string& name : touchable) EXPECT_LE(props[name], 1) << name;
        for (const auto& [one, other] : pairs) EXPECT_EQ(props[one] > 0, props[other] > 0) << one << " and " << other;
        if (props["DragonSmoke"] > 0) {
            EXPECT_GT(props["Sheep"], 0);
        }
        EXPECT_EQ(props["SoundZoneOne"], expected.soundZones >= 1 ? 1 : 0);
        EXPECT_EQ(props["SoundZoneTwo"], expected.soundZones >= 2 ? 1 : 0);

        // The dam: the north wall lets loose the first current, the south one the second, and they stand apart.
        const auto& walls = map.level.walls;
        if (!walls.empty()) {
            ASSERT_EQ(walls.size(), 2u);
            EXPECT_EQ(walls[0].name(), "North");
            EXPECT_EQ(walls[1].name(), "South");
            const Point gap = walls[0].point() - walls[1].point();
            EXPECT_TRUE(std::abs(gap.x) >= 110 || std::abs(gap.y) >= 100);
        }

        // Specialisations open on the map whose card announces them, and stay open.
        for (const std::string& opened : expected.newSpecialisations)
            EXPECT_TRUE(openSoFar.insert(opened).second) << opened;
        for (const std::string kind : {"Cannon", "Chem", "Grape", "Voodoo"}) {
            const std::string allowed = map.level.towers.at(kind).string();
            for (const char level : {'4', '5'}) {
                EXPECT_EQ(allowed.find(level) != std::string::npos, openSoFar.contains(kind + level)) << kind << level;
            }
        }
        ++number;
    }
    EXPECT_EQ(openSoFar.size(), 8u);
}

TEST_F(MapsTest, TheCampaignMeetsEveryEnemyLootShipShopAndChallenge) {
    std::set<std::string> met, shops, props;
    bool walls = false;
    for (int number = 1; number <= 12; ++number) {
        const Shipped map = shipped(number);
        for (const std::string& line : map.script) {
            if (!line.starts_with("#") && !line.starts_with("Delay")) met.insert(split(line, ";").front());
        }
        for (const Shop& shop : map.level.shops) shops.insert(shop.kind);
        for (const Phrase& prop : map.level.props) props.insert(prop.name());
        walls = walls || !map.level.walls.empty();
    }
    // What the achievements for touching the scenery and for breaking a dam need.
    for (const char* prop : {"Bard", "DragonSmoke", "Sheep", "RabbitEyes", "Frog", "Maiden", "LostArc", "PalmSoldier"})
        EXPECT_TRUE(props.contains(prop)) << prop;
    EXPECT_TRUE(walls);
    // The boss's fish and the eggs of a polymorph are the game's own doing.
    const std::set<std::string> spawnedByTheGame{"PiranhaEnemy", "WaterEgg", "FlyingEgg"};
    for (const auto& entry :
         std::filesystem::directory_iterator(OMBRELAST_CONTENT_DIR "/Plists/General_Plists/Enemies")) {
        const std::string name = split(entry.path().filename().string(), ".").front();
        if (!name.ends_with("Enemy") && !name.starts_with("LootShip")) continue;
        if (!spawnedByTheGame.contains(name)) {
            EXPECT_TRUE(met.contains(name)) << name;
        }
    }
    EXPECT_THAT(shops, ElementsAre("Natives", "Pirate"));

    const Json table = job_.readJson("Plists/General_Plists/Challenges/LevelChallenges.plist.json");
    std::set<std::string> challenges;
    for (const Json& level : table.members()) challenges.insert(level.string());
    for (const char* rule : {"high_flier", "no_return", "die_hard", "dam_busters", "less_is_more", "deconstruction",
                             "low_tech", "only_one"}) {
        EXPECT_TRUE(challenges.contains(rule)) << rule;
    }
}

TEST_F(MapsTest, TheTutorialsFindWhatTheyPointAt) {
    const Shipped first = shipped(1), second = shipped(2);
    EXPECT_TRUE(hasLaneNear(first.file, {204, 615}));
    EXPECT_TRUE(encloses(pathsOf(first.file, "WaterArea"), {304, 520}));
    EXPECT_TRUE(std::ranges::any_of(first.level.spots, [](Point spot) { return length(spot - Point{360, 414}) < 20; }));
    EXPECT_LT(length(first.level.shops.at(0).position - Point{555, 480}), 25);
    // The hiring lesson raises the coins to 120, which must buy a unit of that shop.
    EXPECT_EQ(first.level.shops.at(0).kind, "Pirate");
    EXPECT_LE(job_.readJson("Plists/General_Plists/Enemies/NPCFriendlyPirate.plist.json").at("Cost").number(), 120);
    EXPECT_GT(first.level.ship.x, 830);
    EXPECT_TRUE(first.spawns("RowBoatEnemy"));
    EXPECT_THAT(first.script.at(first.find("### Wave 8") + 7), StartsWith("PedaloEnemy"));

    EXPECT_TRUE(hasLaneNear(second.file, {804, 460}));
    EXPECT_TRUE(hasLaneNear(second.file, {654, 270}));
    EXPECT_THAT(second.script.at(43), HasSubstr("Enemy;"));
    EXPECT_THAT(second.script.at(143), StartsWith("LootShip"));
    EXPECT_THAT(second.script.at(165), HasSubstr("Enemy;"));

    EXPECT_FALSE(shipped(3).level.currents.empty());
    EXPECT_TRUE(shipped(4).spawns("BunkerEnemy"));
    EXPECT_TRUE(shipped(7).spawns("HeadHunterEnemy"));
}

}  // namespace
}  // namespace baker
