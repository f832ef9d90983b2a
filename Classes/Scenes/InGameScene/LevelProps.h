#pragma once

#include "Classes/Model/Props/PropDelegates.h"
#include "Classes/Model/Props/VisualProp.h"

namespace ombrelast {

class MapScene;

/// The decorative props of a level. It puts them on the map, and plays the gags in which one prop sets off another.
/// A gag whose partner the level lacks is skipped.
class LevelProps : public Object,
                   public DragonSmokeDelegate,
                   public BardVisualPropDelegate,
                   public OctopusNativeDelegate,
                   public OctopusShellDelegate,
                   public ZombieGardenerDelegate,
                   public RabbitEyesDelegate,
                   public PalmSoldierDelegate {
public:
    /// Marks the level's first sheep, the one that the dragon's flame burns.
    static constexpr int kFirstSheepTag = 54321;

    /// `entries` is the "VisualProps" array of the level's file.
    static Ref<LevelProps> create(MapScene& scene, const Value& entries);

    /// The level's first prop of that class, or null.
    template <class Prop>
    Prop* find() const {
        for (const Ref<VisualProp>& prop : props_) {
            if (Prop* found = as<Prop>(prop)) return found;
        }
        return nullptr;
    }

    void dragonWillFireFlameFromPosition(Point position) override;
    void bardWillStartHairAnimations() override;
    void octopusNativeWillTryToCatchShell() override;
    void shellClosed(OctopusShellVisualProp& shell) override;
    void zombieGardenerHandWillGrow() override;
    void rabbitWillAppear() override;
    void throwSoldierAwayScreenAtPosition(Point position) override;

private:
    void addProp(const Value& entry);
    void becomeDelegateOf(VisualProp& prop);

    Weak<MapScene> scene_;  // which owns this
    std::vector<Ref<VisualProp>> props_;
};

}  // namespace ombrelast
