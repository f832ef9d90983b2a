#pragma once

#include "Classes/Extensions/Spriter/SpriterAnimMenu.h"
#include "Classes/Scenes/InGameScene/Hud/ConfirmPopDialog.h"

namespace ombrelast {

/// The board that drops in over a paused battle: resume, replay, quit, and the switches for music and effects. Replay
/// and quit ask first. On a challenge a second board under it says what the challenge is. Its parent is the HUD.
class PauseMenu : public SpriterAnimMenu, public ConfirmPopDelegate {
public:
    static Ref<PauseMenu> create();

    void onTouchUp(SpriterAnimMenuItem& item, Point point) override;
    void animationStarted() override;
    void confirmYesPressed(ConfirmPopDialog& dialog) override;
    void confirmNoPressed(ConfirmPopDialog& dialog) override;

private:
    bool initMenu();
    void setToggleButtons();
    void showChallangeInformation();
    void showConfirmDialog(ConfirmPopDialog& dialog);
    /// Anything but "off" switches it on.
    static void toggleMusic(const std::string& state);
    static void toggleSoundFx(const std::string& state);
    void resume();
};

}  // namespace ombrelast
