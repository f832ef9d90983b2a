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
    sheets_.load("loading_screen");
    sheets_.load("loading_screen_blink");
    addPicture();
    addMessage();
    return true;
}

void LoadingScene::addPicture() {
    const Ref<Sprite> background = Sprite::createWithSpriteFrameName("Loading_Screen.png");
    if (!background) return;
    background->setPosition(getContentSize().center());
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
    const std::string message = localized("LOADING_SCREEN_MESSAGE");
    const Ref<LabelBMFont> label = LabelBMFont::create(message, Fonts::comicFont1());
    if (!label) return;
    // The words stay centred while the dots grow to the right.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({(getContentSize().width - label->getContentSize().width) / 2, kMessageHeight * typeDevice()});
    addChild(label, 1);

    Actions steps;
    for (const char* dots : {"", " .", " ..", " ..."}) {
        steps.push_back(delay(kDotSeconds));
        steps.push_back(call([shown = label.get(), text = message + dots] { shown->setString(text); }));
    }
    label->runAction(repeatForever(sequence(std::move(steps))));
}

void LoadingScene::doBlink() {
    if (!blinkSprite_) return;
    blinkSprite_->setVisible(true);
    blinkSprite_->animateByNameBlock(kBlink, 1, [this] {
        blinkSprite_->setVisible(false);
        scheduleOnce(&LoadingScene::doBlink, secondsBetween(2, 4));
    });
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
    NotificationCenter::shared().addObserver(*this, kCloudResolvedNotification,
                                             [this](Object*) { onCloudResolvedAllProfiles(); });
    PlayerProfile::sharedInstance().checkUserICloudPreferenceAndSetupIfNecessary();
}

void LoadingScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    runAction(sequence(delay(kShortestStaySeconds), call([this] { waitDidElapse(); })));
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
    if (waitElapsed_) finish();
}

void LoadingScene::waitDidElapse() {
    waitElapsed_ = true;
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
    if (delegate_ && !std::exchange(finished_, true)) delegate_->onLoadingSceneTransitionFinished();
}

}  // namespace ombrelast
