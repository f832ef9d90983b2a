#pragma once

#include <array>
#include <optional>

#include "Classes/Extensions/Spriter/SpriterAnimMenu.h"
#include "Classes/Model/GameTypes.h"

namespace ombrelast {

class RelicPowerMask;
class SpriterAnimMenuItemToggle;

/// The voodoo doll at the bottom right and the row of five relics that it slides in and out. Each relic shows its
/// stock; selecting one aims it at the next tap on the map. Before the battle, those that have run out hop.
class RelicPowersMenu : public SpriterAnimMenu {
public:
    enum class State { Hidden = 0, Appearing = 1, Collapsed = 2, Opening = 3, Open = 4, Closing = 5 };

    static Ref<RelicPowersMenu> create();

    State getCurrentState() const { return currentState_; }
    /// Whether the player has opened it: false for the row that slides in before the battle.
    bool isOpen() const { return open_; }

    /// Whether the row of relics is out beside the doll, or on its way out.
    bool isRowOut() const { return currentState_ == State::Opening || currentState_ == State::Open; }

    /// Brings in the doll alone.
    void appear();
    /// Brings in the doll with its row out. Only from `Hidden`.
    void slideInPreGame();
    void showRelics();
    /// Does nothing while a tutorial points at a relic.
    void closeRelics();
    void mapLayerTouched() { closeRelics(); }

    /// Takes one from the stock and closes.
    void didFireRelic(RelicPowerType type);
    void updatePowerCounts();
    void miniVoodooShopClosed();
    /// An enemy has come near the ship.
    void triggerDangerAnimation();

    /// On, arms the relic of that toggle for the next tap on the map; off, disarms whatever is armed.
    void setSelected(bool selected, const SpriterAnimMenuItem* toggle = nullptr);
    bool isSelected() const { return selected_; }

    std::vector<SpriterAnimMenuItemToggle*> buttons() const;
    /// The button in the corner, which stays when the row is in. Null when the file has none.
    SpriterAnimMenuItem* doll() const;
    void unselectAll() { unselectAllExcept(nullptr); }
    void unselectAllExcept(const Node* kept);

    float getLastShotTime() const { return lastShotTime_; }
    void setLastShotTime(float gameTime) { lastShotTime_ = gameTime; }

    void onTouchUp(SpriterAnimMenuItem& item, Point point) override;
    void animationStarted() override;
    void animationEnded() override;
    void onEnter() override;
    void cleanup() override;

private:
    struct Relic {
        Weak<SpriterAnimMenuItemToggle> toggle;
        std::optional<float> restingY;
    };

    bool initMenu();
    Relic& relic(RelicPowerType type) { return relics_[static_cast<size_t>(type)]; }
    /// Plays `animation` in the state `during`, and then rests in the state `after`.
    void slide(State during, const char* animation, State after);
    void initToggles();
    void createRelicMask();
    void dollTapped();
    void relicTapped(SpriterAnimMenuItemToggle& toggle);
    void hideRelics();
    void continueTutorials();
    void updateWave();
    void doButtonJump(RelicPowerType type, bool delayed);
    void jumpIfEmpty(RelicPowerType type);

    std::array<Relic, kRelicPowerTypeCount> relics_;
    Weak<RelicPowerMask> mask_;
    State currentState_ = State::Hidden;
    float lastShotTime_ = 0;
    bool open_ = false;
    bool selected_ = false;
};

}  // namespace ombrelast
