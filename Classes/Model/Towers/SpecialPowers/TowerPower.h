// INCOMPLETE
#pragma once

#include "Classes/Model/Triggers/TriggerProtocols.h"

namespace ombrelast {

class Tower;

enum class PowerFiringType {
    Exclusive = 0,  ///< fires alone, with the tower busy
    WithShot = 1,   ///< fires together with each shot of the tower
};

enum class PowerStatus { Idle = 0, Firing = 1 };

class TowerPower : public Node, public EnemyInRangeTriggerDelegateProtocol {
public:
    virtual bool initWithParent(Tower& tower);
    virtual void buy();
    virtual void upgrade();
    virtual void activate();
    virtual void fire();
    virtual void didFire();

    PowerStatus status() const;
    const Value& attributesForCurrentLevel() const;
    const Value& rootDictionary() const;
    const std::string& getClassName() const;
    int getCost() const;
    void setCost(int cost);
    int getLevel() const;
    int displayLevel() const;
    std::string iconFilename() const;
    bool getActive() const;
    bool getBought() const;
    bool getActionReady() const;
    bool getWaitingToFire() const;
    PowerFiringType getFiringType() const;
    float getLastShotTime() const;
    void setLastShotTime(float time);
};

}  // namespace ombrelast
