// The revive: for a price in toes, a lost battle is rewound by two waves.

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/GameStateSave.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Enemies/LootShip.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Mothership/Relics/SeaFogPower.h"
#include "Classes/Model/NPC/NPCShops.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Props/VisualProp.h"
#include "Classes/Model/Towers/DroneTower.h"
#include "Classes/Model/Towers/Projectiles/Projectile.h"
#include "Classes/Model/Towers/SpecialPowers/Tentacle.h"
#include "Classes/Model/Triggers/AuraTriggers.h"
#include "Classes/Scenes/InGameScene/Dialogs/DefeatScreen.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/Hud/PiratePowersMenu.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {
namespace {

// A defeat in wave 7 resumes at wave 5; one in wave 2 resumes at wave 1, the lowest allowed.
constexpr int kWavesRewound = 2;
constexpr int kReviveCredits = 500;
constexpr int kUnlimited = 999999;

/// Together longer than anything in a battle lasts.
constexpr int kFastForwardSteps = 1000;
// A thousand of these steps simulate 100 seconds.
constexpr float kFastForwardStepSeconds = 0.1f;
constexpr float kFullReloadSeconds = 100;

// Walks over a copy of the list, so that units leaving their parent cannot disturb the loop. It
// runs after each step of the fast-forward too, so it must cope with an empty field and a missing
// loot ship.
void removeHostileUnits() {
    GameLogic& logic = GameLogic::sharedLogic();
    for (const Ref<Enemy>& enemy : Enemies(logic.getEnemies())) enemy->removeFromParent();
    logic.removeAllEnemies();
    if (LootShip* ship = logic.getLootShip()) ship->removeFromParent();
    logic.setLootShip(nullptr);
    LootShip::resetDiedGuardsCount();
}

// Credits are set outright, not added. Running after the towers are sold and the waves rewound,
// this replaces whatever those steps left.
void refillMothership(Mothership& ship) {
    UserDefaults& settings = UserDefaults::shared();
    const int lives = PlayerProfile::sharedInstance().motherShipLives();
    ship.setLives(settings.getBool(Setting::kUnlimitedLives) ? kUnlimited : lives);
    ship.setCredits(settings.getBool(Setting::kUnlimitedCredits) ? kUnlimited : kReviveCredits);
    ship.removeFight();
    ship.setupRotaCannon();
}

}  // namespace

void MapScene::defeatScreenReviveTapped(DefeatScreen& screen) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // A balance equal to the price is enough and drops to zero. Once a revive has cleared the
    // result, a second tap is refused and costs nothing.
    if (result_ != Result::Defeat || profile.getVoodooToesBalance() < kRevivePrice) return;
    profile.setVoodooToesBalance(profile.getVoodooToesBalance() - kRevivePrice);

    // The rewind would otherwise play the sounds of a long stretch of battle at once. The former
    // setting is restored, so effects the player had switched off stay off.
    const bool effectsWereOn = SoundManager::soundFXEnabled();
    SoundManager::setSoundFXEnabled(false);
    revive(screen);
    SoundManager::setSoundFXEnabled(effectsWereOn);
}

// The order matters: the field is cleared and the hero added before the fast-forward, which
// handles the planes it finds. Selling and rewinding come next, and the ship is refilled after
// them.
void MapScene::revive(DefeatScreen& screen) {
    GameLogic& logic = GameLogic::sharedLogic();
    clearTooltips();
    disableSelectionOfPiratePowerDeployment();
    disableSelectionOfRelicDeployment();
    hudLayer_->resetRelics();
    hudLayer_->resetPiratePowers();
    hudLayer_->setRevived(true);
    for (const Ref<VisualProp>& prop : logic.getVisualProps()) prop->resetPropRevivePressed();
    dismissMenu(dislayedMenu_);
    seaFogPower_->stop();

    clearBattlefield();
    addStartingHero(PlayerProfile::sharedInstance().getEquippedHero());
    letActionsFinish();
    closeEndScreen(screen);
    sellAllTowers();
    Projectile::removeAllProjectiles();
    rewindWaves();
    refillMothership(*mothership_);
    applyCounterBoosters();

    logic.GameStarted();
    logic.setGameState(GameState::PreGame);
    // From here on the battle counts as undecided again.
    result_ = Result::None;
    SoundManager::playMusicFromBranch(BranchType::Calm, musicTheme_);
    hudLayer_->showAllHudButtons();
    MoraleBoostTrigger::reset();
    // Again at the end: the hero spawned anew brings its own tip.
    clearTooltips();
    for (const Ref<BuildingNPCBase>& shop : logic.getBuildingsNPC()) shop->revived();
    slideInRelicsMenu();
}

void MapScene::clearBattlefield() {
    // The waves stop first, so that they do not send new enemies into the field being cleared.
    WaveManager::shareManager().stopWaves();
    removeHostileUnits();
    for (const Ref<Tentacle>& tentacle : std::exchange(GameLogic::sharedLogic().getTentacles(), {}))
        tentacle->removeFromParent();
    removeHeroes();
}

void MapScene::letActionsFinish() {
    // A copy of the list keeps the planes alive and unchanged through the simulated time, so the
    // same ones are switched back on afterwards.
    const std::vector<Ref<HeroPlane>> planes = GameLogic::sharedLogic().getHeroPlanes();
    for (const Ref<HeroPlane>& plane : planes) plane->getAreaMarker()->setActive(false);
    // Paused actions would not advance, however often the scheduler is updated.
    resumeSchedulerAndActions();
    for (int step = 0; step < kFastForwardSteps; ++step) {
        Scheduler::shared().update(kFastForwardStepSeconds);
        // The last deaths may still release wasps.
        removeHostileUnits();
    }
    // The time spent in the loop must not reach the next frame as one large step.
    Director::shared().setNextDeltaTimeZero(true);
    for (const Ref<HeroPlane>& plane : planes) {
        plane->getAreaMarker()->setActive(true);
        plane->didRevive();
    }
}

void MapScene::sellAllTowers() {
    // Both ways of removal may change the list, hence the copy. Drone towers are taken away
    // without being sold.
    for (const Ref<Tower>& tower : std::vector(GameLogic::sharedLogic().getTowers())) {
        if (as<DroneTower>(tower)) {
            removeTower(*tower);
        } else {
            sellTower(*tower);
        }
    }
}

void MapScene::rewindWaves() {
    WaveManager& waves = WaveManager::shareManager();
    const int wave = std::max(waveOfDefeat_ - kWavesRewound, 1);
    // A challenge can be lost before the waves start, and then there is nothing to rewind.
    if (waveOfDefeat_ > 0) waves.goBackToWave(wave);
    hudLayer_->hideWaveButtons();
    hudLayer_->createNextWaveButtons();
    hudLayer_->createStartButton();
    // The saved state is restored after the wave manager has gone back, and for the same wave.
    if (waveOfDefeat_ > 0) GameStateSave::restoreStateOfWave(wave);

    // Advancing both reload timers by 100 seconds is meant to make the powers ready for the new
    // attempt.
    if (PiratePowersMenu* powers = hudLayer_->piratePowersMenu()) {
        powers->advanceBombardButtonReloadingByTime(kFullReloadSeconds);
        powers->advanceDroneButtonReloadingByTime(kFullReloadSeconds);
    }
    hudLayer_->updateWaves();
}

}  // namespace ombrelast
