#pragma once

#include "Classes/Application/NavigationProtocol.h"
#include "Classes/Application/Utilities/Resources.h"

namespace ombrelast {

class RSAnimatedSprite;

/// The picture shown at launch and on the way into a level. It stays a moment and then tells its delegate to go on.
/// At launch it also waits for the cloud's profiles, so that the main menu opens on the merged ones.
class LoadingScene : public Scene {
public:
    static Ref<LoadingScene> createWithDelegate(LoadingSceneDelegate* delegate);
    bool init();

    void setDelegate(LoadingSceneDelegate* delegate) { delegate_ = delegate; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void addPicture();
    void addMessage();
    /// The message with no dots, then with one, two and three.
    void setStringBlock();
    void setStringBlock_1();
    void setStringBlock_2();
    void setStringBlock_3();
    void setMessageWithDots(const char* dots);
    void doBlink(float dt);
    void doBlink_block();
    void onEnterTransitionDidFinish_block();

    bool isLaunching() const;
    void onStateLoadedManyProfilesCallBack(const Value& reply);
    void onCloudResolvedAllProfiles();
    void giveUpOnCloud();
    void finish();

    ScreenSheets sheets_;
    Weak<LoadingSceneDelegate> delegate_;
    Ref<LabelBMFont> messageLabel_;
    std::string messageText_;
    Ref<RSAnimatedSprite> blinkSprite_;
    bool profilesLoaded_ = false;
    bool waitElapsed_ = false;
    bool finished_ = false;
};

}  // namespace ombrelast
