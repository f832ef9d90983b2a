// Starting a level, tapping its map, and the fields of the running battle.

#include "Classes/Application/GameApplication.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"
#include "Tests/Play/Game/RunningLevel.h"
#include "Tests/Play/Vocabulary.h"
#include "Tests/Support/LevelChoice.h"

namespace ombrelast {
namespace {

GameLogic& logic() {
    return GameLogic::sharedLogic();
}

GamedDifficulty difficultyNamed(const std::string& word) {
    if (word == "easy") return GamedDifficulty::Easy;
    if (word == "medium") return GamedDifficulty::Medium;
    if (word == "hard") return GamedDifficulty::Hard;
    if (word == "challenge") return GamedDifficulty::Challenge;
    failCommand("'" + word + "' is none of easy, medium, hard and challenge");
}

void awaitSceneChange(Driver& driver) {
    if (!driver.runUntil([] { return !Director::shared().isChangingScene(); }, Driver::kPatienceSeconds))
        failCommand("the change of scene does not end");
}

const Command kLevel("level", [](Driver& driver, Line& line) {
    GameApplication& game = GameApplication::sharedApplication();
    const int number = static_cast<int>(line.number());
    if (number < 1 || number > std::ssize(game.getmapFilenames())) failCommand("there is no such level");
    const std::string file = chooseLevel(number, difficultyNamed(line.word()));
    awaitSceneChange(driver);
    // Entering a level withdraws every sheet, so the screen that fades out must stand still, as after a restart: a
    // mystery box that went on sparkling would ask for frames that are gone.
    if (Scene* leaving = Director::shared().getRunningScene()) leaving->pauseSchedulerAndActions();
    // The loading screen on the guide's way lets go of the pictures and lists that nothing uses; without that, those
    // of every level played would stay.
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
    purgePropertyListCache();
    game.showMapWithName(file, false);
    awaitSceneChange(driver);
    if (!runningLevel()) failCommand(file + " did not open");
});

const Command kTapMap("tap-map", [](Driver& driver, Line& line) {
    const Point point = line.point() * typeDevice();
    if (!runningLevel()) failCommand("no level is running");
    driver.tap(bringIntoView(*runningLevel(), point));
});

/// What the host's switch for unlimited coins does, at any moment of a battle.
const Command kCoins("coins", [](Driver& driver, Line& line) {
    const float coins = line.number();
    if (!runningLevel()) failCommand("no level is running");
    if (coins < 0) failCommand("coins cannot be fewer than none");
    runningLevel()->getMothership()->setCredits(static_cast<int>(coins));
    driver.step();
});

/// Shows a tutorial card over the running level, whether the player has seen it or not.
const Command kTutorial("tutorial", [](Driver& driver, Line& line) {
    const int id = static_cast<int>(line.number());
    if (!runningLevel()) failCommand("no level is running");
    if (id < Tutorial::Tips || id > Tutorial::DeathTower) failCommand("there is no such card");
    runningLevel()->showTutorialDialog(id, true, true);
    driver.step();
});

/// A field that has a meaning only in a level.
Field levelField(const char* name, std::function<FieldValue(MapScene&)> read) {
    return {name, [read = std::move(read)](Driver&) { return runningLevel() ? read(*runningLevel()) : FieldValue(); }};
}

std::string resultOf(MapScene& level) {
    if (level.getResult() == MapScene::Result::None) return "none";
    return level.getResult() == MapScene::Result::Victory ? "victory" : "defeat";
}

/// Such as "1,3,3": the levels of the towers, lowest first.
std::string towerLevels() {
    std::vector<int> levels;
    for (const Tower* tower : logic().getTowers()) levels.push_back(tower->level());
    std::ranges::sort(levels);
    std::string text;
    for (const int level : levels) text += (text.empty() ? "" : ",") + std::to_string(level);
    return text;
}

/// How many powers the towers have bought, of every level.
int boughtPowers() {
    int bought = 0;
    for (const Ref<Tower>& tower : logic().getTowers())
        bought += static_cast<int>(std::ranges::count_if(tower->getPowers(), &TowerPower::getBought));
    return bought;
}

/// The tutorial card on show, 0 for none.
int cardOnShow(MapScene& level) {
    for (const Ref<Node>& child : level.getChildren()) {
        if (const auto* card = as<TutorialDialog>(child.get())) return card->getId();
    }
    return 0;
}

const Field kFields[] = {
    levelField("gameState", [](MapScene&) { return static_cast<int>(logic().getGameState()); }),
    levelField("wave", [](MapScene&) { return WaveManager::shareManager().currentWave(); }),
    levelField("waves", [](MapScene&) { return WaveManager::shareManager().totalWavesExcludingBosses(); }),
    levelField("lives", [](MapScene& level) { return level.getMothership()->getLives(); }),
    levelField("coins", [](MapScene& level) { return level.getMothership()->getCredits(); }),
    levelField("enemies", [](MapScene&) { return static_cast<int>(logic().getEnemies().size()); }),
    levelField("towers", [](MapScene&) { return static_cast<int>(logic().getTowers().size()); }),
    levelField("hired", [](MapScene&) { return static_cast<int>(logic().getNPCUnits().size()); }),
    levelField("towerLevels", [](MapScene&) { return towerLevels(); }),
    levelField("powers", [](MapScene&) { return boughtPowers(); }),
    levelField("result", resultOf),
    levelField("card", cardOnShow),
};

}  // namespace
}  // namespace ombrelast
