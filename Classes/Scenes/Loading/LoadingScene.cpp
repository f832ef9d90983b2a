/*
 * Fills the screen with a stretched picture, a sprite that blinks at random intervals and a
 * message with growing dots, and tells the delegate once when to go on. Two things run side by
 * side: a wait that starts when the entry transition ends and, at launch, the arrival of the cloud
 * profiles through replies and a notification. waitElapsed_, profilesLoaded_ and finished_ record
 * how far these have come, and finish() is where they meet. Replies and observers are registered
 * in onEnter and withdrawn in onExit.
 */
#include "Classes/Scenes/Loading/LoadingScene.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {
namespace {

constexpr const char* kReplyGroup = "LoadingScene";
constexpr const char* kBlink = "blink";

constexpr float kShortestStaySeconds = 1.5f;
/// After that the game starts on the local profile; the main menu still takes a late reply.
constexpr float kCloudPatienceSeconds = 10;
constexpr float kDotSeconds = 0.5f;
// In units of the medium display class.
constexpr Point kBlinkPosition{812, 610};
constexpr float kMessageHeight = 50;

float secondsBetween(float shortest, float longest) {
    return shortest + (longest - shortest) * randomUnit();
}

}  // namespace

Ref<LoadingScene> LoadingScene::createWithDelegate(LoadingSceneDelegate* delegate) {
    Ref<LoadingScene> scene = makeWithInit<LoadingScene>();
    if (scene) scene->setDelegate(delegate);
    return scene;
}

bool LoadingScene::init() {
    sheets_.load("loading_screen.plist");
    sheets_.load("loading_screen_blink.plist");
    addPicture();
    addMessage();
    // A missing picture or label does not fail the scene, which is why later code checks
    // blinkSprite_ and messageLabel_ for null.
    return true;
}

void LoadingScene::addPicture() {
    const Ref<Sprite> background = Sprite::createWithSpriteFrameName("Loading_Screen.png");
    if (!background) return;
    background->setPosition(getContentSize().center());
    // Each axis has its own scale, so the picture fills the window whatever its proportions: 1000
    // by 500 in a window of 2000 by 1500 is scaled by 2 and 3. The blink sprite, as its child, is
    // stretched with it.
    background->setScaleX(winSize().width / background->getContentSize().width);
    background->setScaleY(winSize().height / background->getContentSize().height);
    addChild(background, 0);

    blinkSprite_ = RSAnimatedSprite::createRSAnimatedSpriteWithBasename(kBlink);
    if (!blinkSprite_) return;
    blinkSprite_->addAnimationWithName(kBlink, "1-3");
    blinkSprite_->setPosition(kBlinkPosition * typeDevice());
    background->addChild(blinkSprite_, 1);
}

void LoadingScene::addMessage() {
    messageText_ = localized("LOADING_SCREEN_MESSAGE");
    messageLabel_ = LabelBMFont::create(messageText_ + "...", Fonts::comicFont1());
    if (!messageLabel_) return;
    messageLabel_->setString(messageText_);
    // Placed by the words alone, so that they stay centred while the dots grow to the right.
    messageLabel_->setAnchorPoint({0, 0.5f});
    messageLabel_->setPosition(
        {getContentSize().width / 2 - messageLabel_->getContentSize().width / 2, kMessageHeight * typeDevice()});
    addChild(messageLabel_, 1);
    // One round takes four steps of 0.5 seconds, 2 seconds in all. The first step sets the bare
    // words that are already there, so the first dot appears after 1 second.
    messageLabel_->runAction(repeatForever(sequence(delay(kDotSeconds), call([this] { setStringBlock(); }),
                                                    delay(kDotSeconds), call([this] { setStringBlock_1(); }),
                                                    delay(kDotSeconds), call([this] { setStringBlock_2(); }),
                                                    delay(kDotSeconds), call([this] { setStringBlock_3(); }))));
}

void LoadingScene::setStringBlock() {
    setMessageWithDots("");
}

void LoadingScene::setStringBlock_1() {
    setMessageWithDots(" .");
}

void LoadingScene::setStringBlock_2() {
    setMessageWithDots(" ..");
}

void LoadingScene::setStringBlock_3() {
    setMessageWithDots(" ...");
}

void LoadingScene::setMessageWithDots(const char* dots) {
    // Built afresh from messageText_, so the dots do not pile up from step to step.
    if (messageLabel_) messageLabel_->setString(messageText_ + dots);
}

void LoadingScene::doBlink(float) {
    if (!blinkSprite_) return;
    blinkSprite_->setVisible(true);
    // The callback hides the sprite and schedules the next blink 2 to 4 seconds later, so the
    // chain keeps itself going.
    blinkSprite_->animateByNameBlock(kBlink, 1, [this] { doBlink_block(); });
}

void LoadingScene::doBlink_block() {
    blinkSprite_->setVisible(false);
    scheduleOnce(&LoadingScene::doBlink, secondsBetween(2, 4));
}

void LoadingScene::onEnter() {
    Scene::onEnter();
    scheduleOnce(&LoadingScene::doBlink, secondsBetween(0.2f, 1));

    Bridge& bridge = Bridge::shared();
    bridge.addReply(kReplyGroup, "onStateLoadedManyProfilesCallBack", *this,
                    [this](const Value& reply) { onStateLoadedManyProfilesCallBack(reply); });
    bridge.addReply(kReplyGroup, "onStateResolvedCallBack", *this,
                    [](const Value& reply) { PlayerProfile::sharedInstance().onStateResolvedCallBack(reply); });
    if (!isLaunching()) return;
    // Observed before the profile is set up, so that a notification sent during that call is not
    // missed.
    NotificationCenter::shared().addObserver(*this, kCloudResolvedNotification,
                                             [this](Object*) { onCloudResolvedAllProfiles(); });
    PlayerProfile::sharedInstance().checkUserICloudPreferenceAndSetupIfNecessary();
}

void LoadingScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    runAction(sequence(delay(kShortestStaySeconds), call([this] { onEnterTransitionDidFinish_block(); })));
}

void LoadingScene::onExit() {
    Bridge::shared().removeReplies(kReplyGroup, *this);
    NotificationCenter::shared().removeAllObservers(*this);
    Scene::onExit();
}

bool LoadingScene::isLaunching() const {
    return delegate_ && delegate_->getLoadingState() == LOADING_SCENE_STATE::StartUp;
}

void LoadingScene::onStateLoadedManyProfilesCallBack(const Value& reply) {
    PlayerProfile::sharedInstance().onStateLoadedManyProfilesCallBack(reply);
    profilesLoaded_ = true;
}

void LoadingScene::onCloudResolvedAllProfiles() {
    // Before the shortest stay is over the notification has no effect here;
    // onEnterTransitionDidFinish_block then decides whether to go on.
    if (waitElapsed_) finish();
}

void LoadingScene::onEnterTransitionDidFinish_block() {
    waitElapsed_ = true;
    // Only a launch with the cloud switched on and no profiles yet waits longer. With neither a
    // reply nor a notification, the scene finishes 11.5 seconds after the transition: 1.5 plus 10.
    if (isLaunching() && PlayerProfile::sharedInstance().getisCloudEnabled() && !profilesLoaded_) {
        scheduleOnce(&LoadingScene::giveUpOnCloud, kCloudPatienceSeconds);
    } else {
        finish();
    }
}

void LoadingScene::giveUpOnCloud() {
    // With the reply in, it is the player who is being waited for, to settle a conflict.
    if (!profilesLoaded_) finish();
}

void LoadingScene::finish() {
    // The wait, the notification and the timeout can each lead here, and the first to find a
    // delegate sets finished_, so the later ones do nothing.
    if (delegate_ && !std::exchange(finished_, true)) delegate_->onLoadingSceneTransitionFinished(this);
}

}  // namespace ombrelast
