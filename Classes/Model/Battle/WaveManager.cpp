/*
 * Plays a wave script as a chain of steps: units and markers are handled at once in a loop, and a
 * delay ends the loop after scheduling its continuation on the delegate's wave runner node. The
 * position in the script is shared by playing, rewinding and the tutorial questions, so the moment
 * at which it advances matters. A script has to be loaded before startWaves(), and loading another
 * one starts the counters afresh. At most one continuation is pending at a time, under a common
 * tag.
 */
#include "Classes/Model/Battle/WaveManager.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/GameStateSave.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {
namespace {

constexpr int kStepTag = 0;
constexpr float kBossCheckSeconds = 1;
// Delay of the step that is left waiting when the script is asked to go on during a pause.
constexpr float kResumeSeconds = 0.01f;
constexpr int kBunkerTutorialMap = 4;
constexpr int kHeadHunterTutorialMap = 7;

Node* waveRunner() {
    const BattleDelegate* delegate = GameLogic::sharedLogic().getDelegate();
    return delegate ? delegate->getWaveRunner() : nullptr;
}

void spawnUnit(const WaveElement& element) {
    if (BattleDelegate* delegate = GameLogic::sharedLogic().getDelegate())
        delegate->addEnemyOfClass(element.enemyName, element.lane, element.laneType == LaneType::Loot, element.hasToes);
}

}  // namespace

// The manager is created on first use and never deleted, so the `this` held by a pending step
// stays valid.
WaveManager& WaveManager::shareManager() {
    static WaveManager& manager = *new WaveManager;
    return manager;
}

bool WaveManager::readWavesFromFile(const std::string& fileName) {
    fileName_ = fileName;
    const Value script = loadPropertyList(Utils::getPathStoreGame("Plists/Waves/" + fileName));
    setWaveElementsArray(processWavesArray(script));
    return script.isArray();
}

void WaveManager::newWavesFile() {
    fileName_ = "UnsavedWavesFile";
    setWaveElementsArray({});
    NotificationCenter::shared().postNotification(kWaveUpdateNotification, this);
}

// A boss belongs to the wave whose marker was counted last: with markers 0, 1 and 2 and a boss
// after the third, the boss wave is 3. Several bosses in one wave are listed once, which
// totalWavesExcludingBosses() relies on. A pause is not ended here.
void WaveManager::setWaveElementsArray(std::vector<WaveElement> elements) {
    elements_ = std::move(elements);
    index_ = currentWave_ = totalWaves_ = 0;
    wavesStarted_ = revive_ = delayIsSkippable_ = false;
    bossWaves_.clear();
    for (const WaveElement& element : elements_) {
        if (element.isMarker()) ++totalWaves_;
        if (element.isBoss() && !Utils::contains(bossWaves_, totalWaves_)) bossWaves_.push_back(totalWaves_);
    }
}

void WaveManager::startWaves() {
    GameLogic& logic = GameLogic::sharedLogic();
    index_ = 0;
    // Set before the script runs, because a marker numbered 0 does not set the wave itself.
    currentWave_ = 1;
    launchNextWave();
    logic.setLootGuardCount(static_cast<int>(std::ranges::count_if(elements_, &WaveElement::isLootGuard)));
    if (BattleDelegate* delegate = logic.getDelegate()) delegate->endPathArrows();
    const bool endWentUnheard = logic.getGameState() != GameState::Started && index_ >= getWaveElementsArrayCount();
    logic.GameStarted();
    GameStateSave::mapStarted();
    // A script without delays has run out before the battle was under way.
    if (endWentUnheard) logic.wavesFinished();
}

void WaveManager::launchNextWave() {
    wavesStarted_ = true;
    // Without this the old delay would still run out later and push the script on a second time.
    cancelPendingStep();
    processNextElement();
}

void WaveManager::processNextElement() {
    while (index_ < getWaveElementsArrayCount()) {
        // Asked before each element, so a pause that begins during a spawn stops the script at the
        // next one. The waiting step looks at the same element again.
        if (paused_) return continueAfter(kResumeSeconds);
        // A copy, so it stays valid even if a call below replaces the script.
        const WaveElement element = elements_[index_];
        if (element.isDelay()) {
            if (!playDelay(element)) return;
        } else if (element.isEnemy()) {
            spawnUnit(element);
        } else {
            playMarker(element);
        }
        // Advances only after the element was played: while a unit is being spawned,
        // isFirstSpawnOf() must still find the index on it.
        ++index_;
    }
    GameLogic::sharedLogic().wavesFinished();
}

// Returning true lets the caller step past the delay at once. A skippable delay before a boss wave
// ignores its own seconds: in wave 2 with a boss in wave 3, it passes when no enemies are left,
// otherwise the index stays and the same delay is examined again a second later.
bool WaveManager::playDelay(const WaveElement& element) {
    delayIsSkippable_ = false;
    if (element.delayType == DelayType::DelaySkippable) {
        if (Utils::contains(bossWaves_, currentWave_ + 1)) {
            if (GameLogic::sharedLogic().getEnemies().empty()) return true;
            continueAfter(kBossCheckSeconds);
            return false;
        }
        delayIsSkippable_ = true;
        NotificationCenter::shared().postNotification(kCreateNextWaveNotification, make<NextWaveNotice>());
    }
    continueAfter(element.seconds);
    // The caller returns without advancing, so the delay is stepped over here. It comes after the
    // notification, whose receivers expect the index of the delay, and it lets launchNextWave()
    // begin with the element behind it.
    ++index_;
    return false;
}

void WaveManager::playMarker(const WaveElement& element) {
    if (element.waveNumber > 0) {
        // Markers count from 0 and waves from 1, so marker 1 opens wave 2. The number is updated
        // before the save and the notification that follow.
        currentWave_ = element.waveNumber + 1;
        GameStateSave::newWaveStarted();
    }
    NotificationCenter::shared().postNotification(kWaveUpdateNotification, this);
}

// Without a runner nothing is scheduled and the script stands still. The earlier step is cancelled
// first to keep a single one pending.
void WaveManager::continueAfter(float seconds) {
    Node* runner = waveRunner();
    if (!runner) return;
    cancelPendingStep();
    runner->runAction(tagged(kStepTag, sequence(delay(seconds), call([this] { processNextElement(); }))));
    if (paused_) runner->pauseSchedulerAndActions();
}

void WaveManager::cancelPendingStep() {
    if (Node* runner = waveRunner()) runner->stopActionByTag(kStepTag);
}

// The flag holds back direct calls such as launchNextWave(), while pausing the runner freezes the
// time left of a running delay.
void WaveManager::pauseWaves() {
    paused_ = true;
    if (Node* runner = waveRunner()) runner->pauseSchedulerAndActions();
}

void WaveManager::resumeWaves() {
    paused_ = false;
    if (Node* runner = waveRunner()) runner->resumeSchedulerAndActions();
}

// The index stays where it is, so a later launch continues from there.
void WaveManager::stopWaves() {
    cancelPendingStep();
    wavesStarted_ = false;
}

// Steps back to the closest marker numbered below `wave`: for wave 3 that is marker 2, the one
// that opens it, and without such a marker the script's first element. An index past the end is
// fine to start from, as elementAtIndex() answers it with an empty element. The wave number is set
// here because marker 0 would not restore it.
void WaveManager::goBackToWave(int wave) {
    currentWave_ = wave;
    while (index_ > 0 && !(isWaveAtIndex(index_) && waveNumberForIndex(index_) < wave)) --index_;
    revive_ = true;
}

const WaveElement& WaveManager::elementAtIndex(int index) const {
    static const WaveElement kNothing;
    return index >= 0 && index < getWaveElementsArrayCount() ? elements_[index] : kNothing;
}

std::vector<int> WaveManager::indexesWhere(bool (WaveElement::*test)() const) const {
    std::vector<int> indexes;
    for (int index = 0; index < getWaveElementsArrayCount(); ++index)
        if ((elements_[index].*test)()) indexes.push_back(index);
    return indexes;
}

// Anything that is not an enemy also yields Water, so ask isEnemyAtIndex() where the difference
// matters.
EnemyType WaveManager::enemyTypeAtIndex(int index) const {
    return isEnemyAtIndex(index) ? Enemy::typeWithClassName(enemyNameAtIndex(index)) : EnemyType::Water;
}

bool WaveManager::isBossInIndexSet(const CCIndexSet& indexes) const {
    return std::ranges::any_of(indexes,
                               [&](unsigned index) { return enemyTypeAtIndexIsBoss(static_cast<int>(index)); });
}

// Compares the name's first place in the whole script with the current index, so it is true again
// when a rewound script replays that unit.
bool WaveManager::isFirstSpawnOf(std::string_view enemyName) const {
    const auto first = std::ranges::find(elements_, enemyName, &WaveElement::enemyName);
    return first != elements_.end() && first - elements_.begin() == index_;
}

bool WaveManager::isFirstBunkerLevelAndWaveIndex() const {
    return GameLogic::sharedLogic().getMapNumber() == kBunkerTutorialMap && isFirstSpawnOf("BunkerEnemy");
}

bool WaveManager::isFirstHeadHunterLevelAndWaveIndex() const {
    return GameLogic::sharedLogic().getMapNumber() == kHeadHunterTutorialMap && isFirstSpawnOf("HeadHunterEnemy");
}

}  // namespace ombrelast
