#pragma once

#include "Classes/Application/Utilities/CCIndexSet.h"
#include "Classes/Model/Battle/EnemyTypeMask.h"
#include "Classes/Model/Battle/WaveScript.h"

namespace ombrelast {

/// Posted with the `WaveManager` whenever a wave begins.
inline constexpr const char* kWaveUpdateNotification = "WAVE_UPDATE";
/// Posted with a `NextWaveNotice` when the player may call the next wave early. The element index is then that of the
/// delay.
inline constexpr const char* kCreateNextWaveNotification = "CREATE_NEXT_WAVE";

struct NextWaveNotice : Object {
    bool isNew = true;
    bool isOld = false;
};

/// Plays the level's wave script: spawns its units, waits out its delays, holds a boss back until the field is empty,
/// and tells the battle when the script has run out.
class WaveManager : public Object {
public:
    static WaveManager& shareManager();

    /// A file of Plists/Waves. False when it cannot be read; the level then has one empty wave.
    bool readWavesFromFile(const std::string& fileName);
    /// For a level without a script.
    void newWavesFile();
    const std::string& getWavesFilename() const { return fileName_; }
    /// Only ends a pause.
    void reset() { paused_ = false; }

    // Playing

    void startWaves();
    /// Cuts the running delay short.
    void launchNextWave();
    /// Plays on up to the next delay.
    void processNextElement();
    void pauseWaves();
    void resumeWaves();
    void stopWaves();
    /// Rewinds to the start of that wave, for a revive; `launchNextWave` plays it.
    void goBackToWave(int wave);
    void resetWaves() { currentWave_ = 0; }

    /// From 1; 0 before the start.
    int currentWave() const { return currentWave_; }
    int totalWaves() const { return totalWaves_; }
    int totalWavesExcludingBosses() const { return totalWaves_ - static_cast<int>(bossWaves_.size()); }
    bool isGameStarted() const { return currentWave_ >= 1; }
    bool getWavesStarted() const { return wavesStarted_; }
    /// Set by `goBackToWave`, until the scene has seen it.
    bool getRevive() const { return revive_; }
    void setRevive(bool revive) { revive_ = revive; }
    bool getCurrentWaveDelayIsSkippable() const { return delayIsSkippable_; }
    void setCurrentWaveDelayIsSkippable(bool skippable) { delayIsSkippable_ = skippable; }

    // The script. An index outside it is neither a marker, nor a delay, nor an enemy.

    const std::vector<WaveElement>& getWaveElementsArray() const { return elements_; }
    void setWaveElementsArray(std::vector<WaveElement> elements);
    /// Of the element that is being played, or comes next.
    int getWaveElementsArrayIndex() const { return index_; }
    int getWaveElementsArrayCount() const { return static_cast<int>(elements_.size()); }
    const WaveElement& elementAtIndex(int index) const;

    bool isWaveAtIndex(int index) const { return elementAtIndex(index).isMarker(); }
    int waveNumberForIndex(int index) const { return elementAtIndex(index).waveNumber; }
    std::vector<int> getWaveIndexes() const { return indexesWhere(&WaveElement::isMarker); }

    bool isDelayAtIndex(int index) const { return elementAtIndex(index).isDelay(); }
    bool isDelaySkippableAtIndex(int index) const { return delayTypeAtIndex(index) == DelayType::DelaySkippable; }
    DelayType delayTypeAtIndex(int index) const { return elementAtIndex(index).delayType; }
    float delayDurationAtIndex(int index) const { return elementAtIndex(index).seconds; }

    bool isEnemyAtIndex(int index) const { return elementAtIndex(index).isEnemy(); }
    const std::string& enemyNameAtIndex(int index) const { return elementAtIndex(index).enemyName; }
    int enemyLaneAtIndex(int index) const { return elementAtIndex(index).lane; }
    LaneType laneTypeAtIndex(int index) const { return elementAtIndex(index).laneType; }
    bool enemyHasToesAtIndex(int index) const { return elementAtIndex(index).hasToes; }
    EnemyType enemyTypeAtIndex(int index) const;
    bool isLootDefenderAtIndex(int index) const { return elementAtIndex(index).isLootGuard(); }

    bool enemyTypeAtIndexIsBoss(int index) const { return elementAtIndex(index).isBoss(); }
    bool isBossLevel() const { return !bossWaves_.empty(); }
    std::vector<int> getBossIndexes() const { return indexesWhere(&WaveElement::isBoss); }
    bool isBossInIndexSet(const CCIndexSet& indexes) const;

    // Whether the unit being spawned is the one that a tutorial introduces.
    bool isFirstBunkerLevelAndWaveIndex() const;
    bool isFirstHeadHunterLevelAndWaveIndex() const;

private:
    std::vector<int> indexesWhere(bool (WaveElement::*test)() const) const;
    bool isFirstSpawnOf(std::string_view enemyName) const;
    /// False when the script has to wait.
    bool playDelay(const WaveElement& element);
    void playMarker(const WaveElement& element);
    void continueAfter(float seconds);
    void cancelPendingStep();

    std::string fileName_;
    std::vector<WaveElement> elements_;
    std::vector<int> bossWaves_;
    int index_ = 0;
    int currentWave_ = 0;
    int totalWaves_ = 0;
    bool wavesStarted_ = false;
    bool paused_ = false;
    bool revive_ = false;
    bool delayIsSkippable_ = false;
};

}  // namespace ombrelast
