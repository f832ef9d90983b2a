#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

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

bool hasLaneNear(const Json& file, Point point) {
    return std::ranges::any_of(pathsOf(file, "EnemyPath"),
                               [&](const auto& lane) { return distanceTo(lane, point) < 45; });
}

class MapsTest : public testing::Test {
protected:
    struct Shipped {
        Level level;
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
        return {level, levelFile(level, Waters(level)), textsOf(script)};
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
            const std::vector rest(map.script.begin() + map.find(fixed.boss), map.script.end());
            EXPECT_THAT(rest, Not(Contains(StartsWith("###"))));
        }
        const auto isFlag = [](const Phrase& prop) { return prop.name() == "ChallengeFlag"; };
        EXPECT_EQ(std::ranges::any_of(map.level.props, isFlag),
                  challenges.at("level" + std::to_string(number++)).string() == "no_return");
    }
}

TEST_F(MapsTest, TheTutorialsFindWhatTheyPointAt) {
    const Shipped first = shipped(1), second = shipped(2);
    EXPECT_TRUE(hasLaneNear(first.file, {204, 615}));
    EXPECT_TRUE(encloses(pathsOf(first.file, "WaterArea"), {304, 520}));
    EXPECT_TRUE(std::ranges::any_of(first.level.spots, [](Point spot) { return length(spot - Point{360, 414}) < 20; }));
    EXPECT_LT(length(first.level.shops.at(0).position - Point{555, 480}), 25);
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
