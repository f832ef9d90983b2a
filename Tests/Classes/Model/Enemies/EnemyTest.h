#pragma once

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Enemies/PlainEnemies.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {

/// A started battle on open water, without a mothership or a HUD, that lanes and units can be put into.
class EnemyTest : public GameTest {
protected:
    /// Stands in for the level's scene.
    struct Referee : Node, BattleDelegate {
        Node* getWaveRunner() const override { return nullptr; }
        Ref<Enemy> addEnemyOfClass(const std::string&, int, bool, bool) override { return nullptr; }
        void endPathArrows() override {}
        Ref<Tower> finishBuildTowerForBuoy(Buoy&, Vortex*, const std::string&) override { return nullptr; }
        void showVictoryScreen() override {}
        void showDefeatScreen() override { ++defeats; }

        // Defeats are counted by the delegate call above, deaths and attacks by the observers that
        // the fixture's constructor registers.
        int defeats = 0;
        int deaths = 0;
        int attacks = 0;
    };

    /// A stand-in scene whose clock runs with its updates, from `seconds`.
    struct TimedReferee : Referee {
        float getCurrentGameTime() const override { return seconds; }
        void update(float dt) override { seconds += dt; }
        float seconds = 0;
    };

    EnemyTest() {
        loadSheet("game");
        logic_.setMapName("level01.plist");
        logic_.setSpriteBatchNode(field_);
        logic_.setDelegate(referee_);
        logic_.GameStarted();
        NotificationCenter& events = NotificationCenter::shared();
        events.addObserver(*referee_, kEnemyAttackMothershipNotification, [this](Object*) { ++referee_->attacks; });
        events.addObserver(*referee_, kEnemyDiedNotification, [this](Object* unit) {
            ++referee_->deaths;
            logic_.removeEnemy(*as<Enemy>(unit));
        });
    }

    Ref<PathFinder> addLane(const std::vector<Point>& points, const std::string& name = "EnemyPath00") {
        Ref<PathFinder> lane = PathFinder::createWithName(name);
        for (Point point : points) lane->addPointWithPosition(point);
        // Both calculations come after the loop so that they take in every point.
        lane->calculateSmoothLinePoints();
        lane->calculateDistancesToMothership();
        logic_.getEnemyPaths().push_back(lane);
        return lane;
    }

    /// Eastwards along y = 300, with a point every 100 units.
    Ref<PathFinder> addStraightLane(int length = 900, const std::string& name = "EnemyPath00") {
        std::vector<Point> points;
        // With the default length, x runs 0, 100, ... 900, which gives ten points from (50, 300)
        // to (950, 300).
        for (int x = 0; x <= length; x += 100) points.emplace_back(50 + x, 300);
        return addLane(points, name);
    }

    /// Sets a unit sailing as the level's scene does.
    void launch(Enemy& unit, PathFinder* lane, int pointIndex = 0) {
        // The lane must have been smoothed already, since the starting position is read from its
        // smooth points.
        unit.setPath(lane);
        unit.setPosition(lane->getSmoothPathPointAtIndex(pointIndex));
        unit.setVelocityToMaxSpeed();
        unit.resumeFollowingPath();
        field_->addChild(&unit);
        logic_.addEnemy(unit);
    }

    template <class T = RaftEnemy>
    Ref<T> sail(PathFinder* lane, int pointIndex = 0) {
        Ref<T> unit = makeEnemy<T>();
        launch(*unit, lane, pointIndex);
        return unit;
    }

    /// A unit that lies still.
    template <class T = RaftEnemy>
    Ref<T> moor(Point position = {500, 300}) {
        Ref<T> unit = makeEnemy<T>();
        unit->setPosition(position);
        field_->addChild(unit);
        logic_.addEnemy(*unit);
        return unit;
    }

    // Deals exactly the HP left as damage, with no damager, so that the unit dies by its own
    // damage handling and is not just taken away.
    static void kill(Enemy& unit) { unit.modifyHPModifiedBy(-unit.HP(), nullptr); }
    static void changeProperty(Enemy& unit, std::string_view key, Value value) {
        Value properties = unit.getPropertyDictionary();
        properties.set(key, std::move(value));
        unit.setPropertyDictionary(properties);
    }

    GameLogic& logic_ = GameLogic::sharedLogic();
    // Members are initialised before the constructor's body runs, so the field and the referee
    // exist by the time the logic is given them.
    Ref<Layer> field_ = add(make<Layer>());
    Ref<Referee> referee_ = add(make<Referee>());
};

}  // namespace ombrelast
