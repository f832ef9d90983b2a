// What a frame and a level cost, measured against the bare drawing of the same frame. ARCHITECTURE.md has the targets.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <iostream>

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

GameApplication& application() {
    return static_cast<GameApplication&>(*Application::shared());
}

void drawScene() {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame();
    Director::shared().drawScene(renderer);
    renderer.endFrame();
}

void FrameBare(benchmark::State& state) {
    const StagedBattle battle(application(), kUnitsOnScreen);
    const RecordedFrame frame(drawScene);
    frame.play();
    glFinish();
    for ([[maybe_unused]] auto round : state) {
        frame.play();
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

void BattleStep(benchmark::State& state) {
    StagedBattle battle(application(), static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto round : state) battle.step();
    state.counters["damage/step"] = benchmark::Counter(battle.damageDealt(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BattleStep)->Arg(100)->Arg(1000)->UseRealTime();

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

        application().showMapWithName(chooseLevel(StagedBattle::kMap, GamedDifficulty::Hard), false);
        Director::shared().advance(0);
        glFinish();
    }
}
BENCHMARK(LevelLoad)->UseRealTime();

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
    Director::shared().end();
    Renderer::shared().detachContext();
    return problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "ombrelast-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
