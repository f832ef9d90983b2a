#pragma once

#include "Classes/Application/Utils.h"
#include "Classes/Scenes/WorldMap/MapFlag.h"
#include "Classes/Scenes/WorldMap/PlayMenuMapPathLayer.h"

namespace ombrelast {

class PlayMenuMapLayer;

class PlayMenuMapLayerDelegate {
public:
    virtual ~PlayMenuMapLayerDelegate() = default;

    virtual void playMenuMapLayerLevelButtonPressed(const std::string& levelName, PlayMenuMapLayer& map) = 0;
    /// Asks for the map's lower left corner to be at that point of the window, as far as the map allows.
    virtual void scrollToPoint(Point position) = 0;
    virtual void createUpgradeTooltip() = 0;
};

/// The picture of the archipelago, as wide as the window, with a flag on each level won and a knife on the next one.
/// That level is unlocked when the knife has stopped shaking.
class PlayMenuMapLayer : public Layer {
public:
    /// Null when the picture is missing.
    static Ref<PlayMenuMapLayer> createWithDelegate(PlayMenuMapLayerDelegate* delegate);
    bool init();

    /// Places the flags and routes by the player's results, and scrolls to the newest.
    void setupFlagsWithMaxLevel();
    /// Brings that point of the layer to the middle of the window.
    void scrollToPoint(Point point);
    void levelSelected(const MapFlag& flag);

    Sprite* getLayerBackground() const { return background_; }
    /// What can be tapped, in the order of the levels.
    const std::vector<Ref<MapFlag>>& getFlags() const { return flags_; }
    PlayMenuMapPathLayer* getPathLayer() const { return pathLayer_; }
    /// The map ignores touches meanwhile.
    void setDialogOpen(bool open) { dialogOpen_ = open; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch& touch) override;
    void ccTouchMoved(Touch& touch) override;
    void ccTouchEnded(Touch& touch) override;
    void ccTouchCancelled(Touch& touch) override;

private:
    // Each takes an entry of the map's "Levels".
    Point positionOf(const Value& level) const;
    MapFlag& plant(const Value& level, FlagType type, int z);
    void addMark(const Value& level, const char* frame, int z, int tag = kNoTag);
    void addFlagWithDictionary(const Value& level, FlagType type, bool challengeDone);
    void addAndAnimateFlagWithDictionary(const Value& level);

    void createMenuKnife(MapFlag& knife);
    void createMenuKnifeBlockPlay(MapFlag& knife);

    ScreenSheets sheets_;
    Weak<PlayMenuMapLayerDelegate> delegate_;
    Value mapData_;
    Ref<Sprite> background_;
    Ref<PlayMenuMapPathLayer> pathLayer_;
    std::vector<Ref<MapFlag>> flags_;
    std::string knifeTarget_;
    bool knifeLanding_ = false;
    Weak<Node> setSailTooltip_;

    std::vector<Weak<Touch>> touches_;
    bool moved_ = false;  // the gesture is a drag or a pinch
    bool dialogOpen_ = false;
};

}  // namespace ombrelast
