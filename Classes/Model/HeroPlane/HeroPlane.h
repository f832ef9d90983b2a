#pragma once

#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/HeroPlane/Airstrike.h"
#include "Classes/Model/HeroPlane/AreaMarker.h"
#include "Classes/Model/HeroPlane/HeroPlaneAttachments.h"

namespace ombrelast {

class HeroPlaneTower;
class HeroPlaneWeapon;

enum class HeroPlaneState {
    Ready = 0,     ///< waiting for an enemy at the marker
    Running = 1,   ///< on a run, with the guns silent
    Strafing = 2,  ///< one gun fires each frame
};

/// The player's flying hero. It waits off the map until an enemy comes near its marker, and then flies a straight run
/// along the lane, firing its guns and at most one special weapon. The damage it deals raises its level, and each level
/// is a row of "Levels" in its property list.
class HeroPlane : public Enemy, public EnemyDamagerProtocol {
public:
    using Guns = std::vector<Ref<HeroPlaneTower>>;
    using Weapons = std::vector<Ref<HeroPlaneWeapon>>;
    using Propellers = std::vector<Ref<PlanePropeller>>;

    /// "HeroPlane1" to "HeroPlane4"; empty for any other id.
    static std::string heroStringFromID(int id);
    static std::vector<std::string> heroStrings();
    /// 0 for what is no hero.
    static int heroIDFromString(std::string_view name);
    /// The kills that win the running level's "high_flier" challenge.
    static int getHeroChallangeKillsNumber();

    explicit HeroPlane(std::string className) : Enemy(std::move(className)) {}
    /// Also puts the marker on the map and the button on the HUD. False when the content is missing or incomplete.
    bool initEnemy() override;
    void setupEnemyWithDictionary(const Value& properties) override;
    /// Rebuilds guns and propellers; a weapon that the new level lists too keeps its state.
    virtual void setupForCurrentLevel();
    void didRevive();

    // What each aircraft is like. These answer before `initEnemy` too.

    virtual std::string getHudImageName() const { return {}; }
    virtual std::string specialPower1Name() const { return {}; }
    virtual std::string specialPower2Name() const { return {}; }
    virtual std::string machineGunSound() const { return {}; }
    /// The name of the pilot's calls, without their number.
    virtual std::string pilotVoice() const { return {}; }
    /// The hero menu's three ratings, "1" to "5".
    virtual std::vector<std::string> menuStats() const;

    // Levels

    /// Counts from 0.
    int getLevel() const { return level_; }
    int getMaxLevels() const { return static_cast<int>(getPropertyDictionary()["Levels"].size()); }
    const Value& levelAttributes() const { return getPropertyDictionary()["Levels"][level_]; }
    /// In points per second.
    float speed() const override;
    float range() const;
    float attackAngle() const { return levelAttributes()["AttackAngle"].asFloat(); }
    float interAirstrikeDelay() const { return levelAttributes()["InterAirstrikeDelay"].asFloat(); }
    float getDamageDoneThisLevel() const { return damageDoneThisLevel_; }
    /// Does nothing at the top level.
    void levelUp();
    void damagedEnemy(EnemyProtocol& enemy, float delta) override;
    void addEnemyKilled() override;
    int getEnemiesKilled() const { return enemiesKilled_; }
    void setEnemiesKilled(int kills) { enemiesKilled_ = kills; }

    // The parts of its HUD button, which it keeps up to date

    LabelBMFont* getLevelLabel() const { return levelLabel_; }
    void setLevelLabel(LabelBMFont* label) { levelLabel_ = label; }
    Sprite* getLevelProgressBar() const { return levelProgressBar_; }
    void setLevelProgressBar(Sprite* bar) { levelProgressBar_ = bar; }
    Sprite* getHudIconHighlight() const { return hudIconHighlight_; }
    void setHudIconHighlight(Sprite* highlight) { hudIconHighlight_ = highlight; }
    LabelBMFont* getEnemiesLeftChallangeLabel() const { return enemiesLeftChallangeLabel_; }
    void setEnemiesLeftChallangeLabel(LabelBMFont* label) { enemiesLeftChallangeLabel_ = label; }
    void updateLevelMeter();

    // The player's orders: HeroPlaneControl.cpp

    /// The HUD button was pressed. A second press cancels the first.
    void selected();
    void unselected() { unselectedFromMapTap(false); }
    void unselectedFromMapTap(bool fromMapTap);
    bool getIsSelected() const { return isSelected_; }
    void mapTappedAt(Point point);
    /// Where the marker stands.
    Point getInfluenceCentrePoint() const { return influenceCentrePoint_; }
    void setInfluenceCentrePoint(Point point);
    /// Null before `initEnemy`.
    AreaMarker* getAreaMarker() const { return areaMarker_; }

    // Runs: HeroPlaneRun.cpp

    HeroPlaneState getHeroPlaneState() const { return heroPlaneState_; }
    /// `Ready` drops the target.
    void setHeroPlaneState(HeroPlaneState state);
    /// Both start a run only when the plane is ready, and there is a line to fly.
    void airstrikeWithEnemy(Enemy& enemy);
    void airstrikeFromPoint(Point start, Point end, Point target);
    Enemy* getTargetEnemy() const { return targetEnemy_; }
    /// A target that is no longer valid stays until the run is over.
    void setTargetEnemy(Enemy* enemy);
    /// The plane's own position when it has no valid target.
    Point targetEnemyFuturePositionAfterTime(float seconds) const;
    /// The point of the lane that the run is aimed at.
    Point getTargetPosition() const { return targetPosition_; }
    Point getAirstrikeFinalPoint() const { return airstrikeFinalPoint_; }
    /// Whether the enemy lies within the attack angle of the course.
    bool angleToEnemyOk(const Enemy& enemy) const;
    /// What the run's tweens drive: only "shadowDistanceY", in the shadow's own units.
    void updateTweenAction(float value, std::string_view key);

    // Guns and special weapons: HeroPlaneArms.cpp

    const Guns& getTowers() const { return towers_; }
    const Weapons& getPlaneWeapons() const { return planeWeapons_; }
    /// A weapon has reloaded. True when it, or another, was told to fire.
    bool weaponShouldFire(HeroPlaneWeapon& /*weapon*/) { return fireWeapons(); }
    void weaponDidFire(HeroPlaneWeapon& /*weapon*/, bool /*fired*/) { weaponDidFireFlag_ = true; }
    /// A bomb, mine or rocket that is to leave the map when the plane does.
    void addOrdnance(Node& ordnance);
    /// Where bombs and rockets leave the body, on the map.
    Point launchPoint() const;

    // Heading and attachments: HeroPlaneHeading.cpp

    /// Angles are a heading plus 180: 0 is left, 90 down, 180 right and 270 up.
    static HeroPlaneDirection getDirectionForAngle(int degrees);
    float currentAngle() const { return currentAngle_; }
    void updateOrientationForAngle(int degrees) override;
    void updateHeroPlaneDirection(HeroPlaneDirection direction) { playAnimationForDirection(direction, 0); }
    /// `turning` is -1 anticlockwise, 0 straight and 1 clockwise.
    void playAnimationForDirection(HeroPlaneDirection direction, int turning);
    /// `None` until the first run.
    HeroPlaneDirection getLastDirectionAnimated() const { return lastDirectionAnimated_; }
    int getLastTurningDirection() const { return lastTurningDirection_; }
    const Propellers& propellers() const { return propellers_; }
    /// From the middle of the body.
    virtual Point getAttacherOffset(const HeroPlaneAttacherDelegate& /*attachment*/) const { return {}; }
    virtual int getAttacherZOrder(const HeroPlaneAttacherDelegate& attachment) const;
    /// Clockwise from straight down.
    virtual float getGunFlashAngle() const;
    virtual void animatePropeller(PlanePropeller& propeller) const;

    /// Debugging aids: turning on the spot (1 or -1; 0 is off), and rings at the guns' places.
    void setDebugTestRotationDirection(int direction) { debugTestRotationDirection_ = direction; }
    void setDebugAttachers(bool show) { debugAttachers_ = show; }

    bool applyHexWhenAttacking() const override { return true; }
    bool canAttackMotherShip() override { return false; }
    bool animatesRandomly() const override { return false; }
    void update(float dt) override;
    void onEnter() override;
    void cleanup() override;
    /// Takes the marker and all ordnance along.
    void removeFromParentAndCleanup(bool cleanup) override;

protected:
    static constexpr int kAboveBody = 10;
    static constexpr int kBelowBody = -10;

    virtual int propellerCount() const { return 0; }
    /// Which of the five pictures shows: N, NE, E, SE or S, as 0 to 4. S before the first run.
    int paintedHeading() const;
    /// Counts from 0; -1 for what is not one of its guns, or not one of its propellers.
    int gunIndex(const HeroPlaneAttacherDelegate& attachment) const;
    int propellerIndex(const HeroPlaneAttacherDelegate& attachment) const;

private:
    void updateWave();
    void showLevelUpEffect();
    void updateKillLabel();

    void fadeHighlightTo(int opacity);
    void advanceFlareTutorial();
    void unselectAfterMapTap() { unselectedFromMapTap(true); }

    Ref<Action> shadowTween(float seconds, int from, int to);
    void prepareStartingMachineGun1();
    void prepareStartingMachineGun2();
    void startMachineGunSound();
    void stopMachineGunSound();
    void airstrikeDidComplete();

    void setupGuns();
    void setupWeapons();
    void dropWeapon(HeroPlaneWeapon& weapon);
    void fireMachineGun();
    bool fireWeapons();
    bool shootWeapon();
    void finishRunOfWeapons();

    void setupPropellers();
    void orientAttachers();
    void rebuildDebugAttachers();
    void updateDebugRotation(float dt);

    int level_ = 0;
    float damageDoneThisLevel_ = 0;
    int enemiesKilled_ = 0;

    Weak<LabelBMFont> levelLabel_;
    Weak<LabelBMFont> enemiesLeftChallangeLabel_;
    Weak<Sprite> levelProgressBar_;
    Weak<Sprite> hudIconHighlight_;
    int levelBarFullWidth_ = 0;

    bool isSelected_ = false;
    Point influenceCentrePoint_;
    Ref<AreaMarker> areaMarker_;

    HeroPlaneState heroPlaneState_ = HeroPlaneState::Ready;
    Ref<Enemy> targetEnemy_;
    Point targetPosition_;
    Point airstrikeFinalPoint_;
    Point lastPosition_;

    Guns towers_;
    size_t nextGunIndex_ = 0;
    Weapons planeWeapons_;
    Weak<HeroPlaneWeapon> lastFiredWeapon_;
    /// No other weapon is told to fire until this one has, and the run in which it did is over.
    bool weaponShotThisRun_ = false;
    bool weaponDidFireFlag_ = false;
    std::vector<Weak<Node>> ordnance_;

    float currentAngle_ = 0;
    HeroPlaneDirection lastDirectionAnimated_ = HeroPlaneDirection::None;
    int lastTurningDirection_ = 0;
    Propellers propellers_;

    int debugTestRotationDirection_ = 0;
    int debugTestCurrentAngle_ = 0;
    bool debugAttachers_ = false;
    std::vector<Ref<Node>> debugAttacherNodes_;
};

}  // namespace ombrelast
