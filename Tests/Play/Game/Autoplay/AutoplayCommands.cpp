// The commands that play a level by touches alone: `autoplay good` and `autoplay idle`.

#include <iostream>

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Tests/Play/Game/Autoplay/Builder.h"
#include "Tests/Play/Game/Autoplay/Gunner.h"
#include "Tests/Play/Game/Autoplay/Prompts.h"
#include "Tests/Play/Game/RunningLevel.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

enum class Skill { Idle, Good };

/// Between two looks at the battle.
constexpr float kGlanceSeconds = 0.3f;
/// No wave, card or guided step takes longer in a level that is not stuck.
constexpr float kLongestWaveSeconds = 600;
/// The waves are started after this long, whatever is left to buy.
constexpr float kPreparationSeconds = 60;

// Each entry starts with its own space, so the caller's text needs none before it, as in "stuck in
// wave %d, with%s". Positions are divided by typeDevice(), which puts them in the same units as
// the distances that the builder and the gunner keep as constants.
std::string enemiesLeft() {
    std::string list;
    for (const Ref<Enemy>& enemy : GameLogic::sharedLogic().getEnemies()) {
        const Point place = enemy->getPosition() / typeDevice();
        list += format(" %s at %.0f,%.0f (status %d, %.0f HP)", enemy->getClassName().c_str(), place.x, place.y,
                       static_cast<int>(enemy->getStatus()), enemy->HP());
    }
    return list.empty() ? " no enemy left" : list;
}

class Player {
public:
    Player(Driver& driver, MapScene& level, Skill skill)
        : driver_(driver), skill_(skill), hands_(driver, level), builder_(hands_), gunner_(hands_) {}

    /// Until the level has a result, or that wave has begun.
    void play(int untilWave) {
        // Each pass takes one look at the battle, at most one turn, and then runs the game for
        // kGlanceSeconds. The wave limit is tested before the wave is noted, so a stop at
        // untilWave returns without a report; only a level with a result gets one.
        const WaveManager& waves = WaveManager::shareManager();
        while (hands_.level().getResult() == MapScene::Result::None) {
            if (runningLevel() != &hands_.level()) failCommand("the level was left without a result");
            if (waves.currentWave() >= untilWave) return;
            // wave_ starts at -1, so the first pass notes the level's starting wave too, and the
            // clock of secondsInWave() begins there.
            if (wave_ != waves.currentWave()) noteWave(waves.currentWave());
            hands_.lookForStrayMenus();
            if (secondsInWave() > kLongestWaveSeconds)
                failCommand(format("the level is stuck in wave %d, with%s", wave_, enemiesLeft().c_str()));
            takeTurn();
            driver_.run(kGlanceSeconds);
        }
        report();
    }

private:
    const Mothership& ship() const { return *hands_.level().getMothership(); }

    void noteWave(int wave) {
        // The lives are those left as the wave begins, so the difference between two neighbours in
        // the report is what the earlier wave cost.
        wave_ = wave;
        waveBegan_ = driver_.frames();
        livesByWave_ += format(" %d", ship().getLives());
    }

    /// For whoever tunes the levels.
    void report() const {
        const MapScene& level = hands_.level();
        std::clog << format("%s: %s in wave %d after %.0f s, with %d lives and %d coins; lives by wave:%s\n",
                            level.getLevelFileName().c_str(),
                            level.getResult() == MapScene::Result::Victory ? "victory" : "defeat", wave_,
                            level.getCurrentGameTime(), ship().getLives(), ship().getCredits(), livesByWave_.c_str());
    }

    // Counts the driver's frames, not the clock on the wall, so the limits hold however fast the
    // game is being run.
    float secondsInWave() const { return static_cast<float>(driver_.frames() - waveBegan_) * Driver::kStepSeconds; }

    void takeTurn() {
        const bool isGood = skill_ == Skill::Good;
        // An answered prompt uses up the turn: nothing is bought or fired until the next look.
        if (answerPrompt(hands_, isGood)) return;
        const GameState state = GameLogic::sharedLogic().getGameState();
        if (state == GameState::PreGame) {
            // The idle player starts at once. The good one holds back while spend() returns true,
            // and taps START when it is saving, has nothing left to buy, or has prepared for more
            // than kPreparationSeconds.
            if (!isGood || secondsInWave() > kPreparationSeconds || !builder_.spend()) hands_.tapOn("button_START.png");
        } else if (state == GameState::Started && isGood && !gunner_.act()) {
            builder_.spend();
        }
    }

    Driver& driver_;
    Skill skill_;
    // The builder and the gunner are constructed from hands_, and members are initialised in the
    // order of their declaration, so it has to stay above both.
    Hands hands_;
    Builder builder_;
    Gunner gunner_;
    int wave_ = -1;
    int waveBegan_ = 0;  // a frame
    std::string livesByWave_;
};

/// Of all the levels that this run has played.
int defeats = 0;

void autoplay(Driver& driver, Line& line, Skill skill) {
    // Without a number the limit is the largest int, and play() goes on until the level has a
    // result.
    const int untilWave = line.empty() ? std::numeric_limits<int>::max() : static_cast<int>(line.number());
    if (!driver.runUntil([] { return runningLevel() != nullptr; }, Driver::kPatienceSeconds))
        failCommand("no level is running");
    Player(driver, *runningLevel(), skill).play(untilWave);
    // After a stop at untilWave the result is still None, which leaves the count as it was.
    if (runningLevel()->getResult() == MapScene::Result::Defeat) ++defeats;
}

const Command kGood("autoplay good", [](Driver& driver, Line& line) { autoplay(driver, line, Skill::Good); });
const Command kIdle("autoplay idle", [](Driver& driver, Line& line) { autoplay(driver, line, Skill::Idle); });
const Field kDefeats("defeats", [](Driver&) { return defeats; });

}  // namespace
}  // namespace ombrelast
