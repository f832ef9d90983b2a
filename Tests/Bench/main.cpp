// What a frame and a level cost, measured against the bare drawing of the same frame. ARCHITECTURE.md has the targets.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <iostream>

#include "Classes/Model/NPC/BuildingNPCBase.h"
#include "Classes/Scenes/InGameScene/MapLayer.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuLayer.h"
#include "Hosts/Desktop/GlWindow.h"
#include "Hosts/Desktop/Options.h"
#include "Tests/Bench/RecordedFrame.h"
#include "Tests/Bench/StagedBattle.h"
#include "Tests/Support/LevelChoice.h"
#include "Tests/Support/TemporaryFolder.h"

using namespace ombrelast;

namespace {

constexpr Size kWindow{1280, 768};
constexpr int kUnitsOnScreen = 100;

// The cast is unchecked. It holds because main makes a GameApplication and keeps it alive while
// the benchmarks run.
GameApplication& application() {
    return static_cast<GameApplication&>(*Application::shared());
}

// FrameBare records this drawing and FrameDraw times it, so that both measure the same frame.
void drawScene() {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame();
    Director::shared().drawScene(renderer);
    renderer.endFrame();
}

// The floor for FrameDraw: it replays the recorded calls without walking the scene, so the gap
// between the two times is what the engine adds. The battle is declared first and therefore
// outlives the recording made from it.
void FrameBare(benchmark::State& state) {
    const StagedBattle battle(application(), kUnitsOnScreen);
    const RecordedFrame frame(drawScene);
    // One replay before the timed loop, waited for, keeps first-use costs out of the rounds.
    frame.play();
    glFinish();
    for ([[maybe_unused]] auto round : state) {
        frame.play();
        // Without the wait, a round would time the queueing of the commands and not their
        // execution.
        glFinish();
    }
    state.counters["calls"] = static_cast<double>(frame.callCount());
}
BENCHMARK(FrameBare)->UseRealTime();

void FrameDraw(benchmark::State& state) {
    const StagedBattle battle(application(), kUnitsOnScreen);
    drawScene();
    glFinish();
    for ([[maybe_unused]] auto round : state) {
        drawScene();
        glFinish();
    }
    state.counters["calls"] = Renderer::shared().getStatistics().drawCalls;
}
BENCHMARK(FrameDraw)->UseRealTime();

// The argument is the number of units. Staging happens outside the timed loop, and nothing is
// drawn on purpose here. The counter divides the damage by the rounds: 500 over 100 rounds reads
// 5.
void BattleStep(benchmark::State& state) {
    StagedBattle battle(application(), static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto round : state) battle.step();
    state.counters["damage/step"] = benchmark::Counter(battle.damageDealt(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BattleStep)->Arg(100)->Arg(1000)->UseRealTime();

// Each round loads from cold: the clearing runs with the clock stopped, and would otherwise count
// as loading. The old scene is ended before the caches are purged, so that it does not hold on to
// their contents.
void LevelLoad(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        GameLogic::sharedLogic().resetAllValues();
        Director::shared().end();
        SpriteFrameCache::shared().removeSpriteFrames();
        Director::shared().purgeCachedData();
        Object::collectUnowned();
        purgePropertyListCache();
        FileSystem::shared().purgeCache();
        state.ResumeTiming();

        // With false the level opens without the loading screen. The advance gives the director
        // its turn with no time passing, and glFinish includes the graphics work still queued.
        application().showMapWithName(chooseLevel(StagedBattle::kMap, GamedDifficulty::Hard), false);
        Director::shared().advance(0);
        glFinish();
    }
}
BENCHMARK(LevelLoad)->UseRealTime();

/// A drag across the last map with a ring open: a tower's ring with the card of its first choice, or the tavern's at
/// the map's right edge with the tooltips on its two prices. Each step of the drag places the ring, its card and its
/// tooltips again.
void RingPan(benchmark::State& state) {
    const bool shop = state.range(0) == 1;
    StagedBattle battle(application(), 0);
    MapScene& level = *GameLogic::sharedLogic().getMapScene();
    MapLayer& map = *level.getMapLayer();
    if (shop) {
        BuildingNPCBase& tavern = *GameLogic::sharedLogic().getBuildingsNPC().front();
        level.displayNPCMenuForShop(tavern);
        battle.step();
        level.getDislayedMenu()->explainPrices();
    } else {
        level.displayUpgradeMenuForTower(*GameLogic::sharedLogic().getTowers().front());
        battle.step();
        SubMenuLayer& ring = *level.getDislayedMenu();
        ring.showConfirmationWithElement(*ring.getMenuItems().front());
    }
    // These frames are not timed, and pass before the map's position is taken as the origin of the
    // drag.
    for (int frame = 0; frame < 30; ++frame) battle.step();

    const Point start = map.getPosition();
    constexpr float kStep = 3;  // window points a frame, to and fro
    int frame = 0;
    for ([[maybe_unused]] auto round : state) {
        // A triangle wave: frames 0 to 19 give 0 to 19, frames 20 to 39 give 20 down to 1, and
        // frame 40 is back at 0. Each frame differs from the last by one, so the map really moves
        // every time, up to 60 points across and 30 up.
        const float along = static_cast<float>(frame++ % 40 < 20 ? frame % 20 : 20 - frame % 20);
        map.setPosition(start + Point(along * kStep, along * kStep / 2));
    }
    // With the ring gone, the rounds would time the moving of the map alone, so the result is
    // reported as an error.
    if (!level.getDislayedMenu()) state.SkipWithError("the ring closed");
}
BENCHMARK(RingPan)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    const TemporaryFolder saves;
    Options options;
    options.savesFolder = saves.path();
    options.apply();
    View::shared().setFrameSize(kWindow);
    const GlWindow window(kWindow, GlWindow::Mode::Offscreen);
    if (!Renderer::shared().attachContext()) return EXIT_FAILURE;
    const auto game = make<GameApplication>();
    game->setUp();

    benchmark::RunSpecifiedBenchmarks();
    // The stage is ended while the context is still attached, since releasing graphics objects
    // needs one.
    Director::shared().end();
    Renderer::shared().detachContext();
    // A problem noted along the way fails the run, even though the figures have been printed.
    return problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "ombrelast-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
