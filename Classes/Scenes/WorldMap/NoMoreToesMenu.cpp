/*
 * Shows a modal notice inside whichever screen asked for it. show hangs a holder node on the
 * delegate and puts the notice in it, and touch stays off until the opening animation ends. The
 * optional veil lives in the same holder, so fadeBackgroundIn has an effect only after show.
 */
#include "Classes/Scenes/WorldMap/NoMoreToesMenu.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Scenes/InGameScene/Hud/NewEnemyDialog.h"

namespace ombrelast {
namespace {

constexpr int kHolderZ = 100000;
constexpr int kNoticeTouchPriority = -1328;

}  // namespace

bool NoMoreToesMenu::initWithDelegate(NoMoreToesMenuDelegate* delegate) {
    Shared::loadCommonAtlas();
    if (!initWithSCMLXFile(Utils::configPath("Spriter/noMoreToesMenu/noMoreToesMenu.scmlx"))) return false;
    setisModal(true);
    setisTouchEnabled(false);
    if (NewEnemyDialog* notice = NewEnemyDialog::currentDialog()) notice->close();
    delegate_ = delegate;
    runAnimation(getidleAnimation());
    if (auto* heading = getObjectWithId<SpriterAnimBMFontLabel>("heading")) {
        heading->setLabelText(localized("NO_MORE_TOES_MENU_HEADING"));
    }
    return true;
}

void NoMoreToesMenu::show() {
    auto* host = as<Node>(delegate_);
    // The delegate is held weakly and must be a node; if it is gone or is no node, there is
    // nowhere to show the notice.
    if (!host) return TouchDispatcher::shared().removeDelegate(this);

    const Ref<Node> holder = Node::create();
    holder_ = holder;
    // Puts the holder on the window's origin, seen from the host. With an unscaled host whose
    // origin is at (100, 50), the holder goes to (-100, -50), and its children are laid out in
    // window coordinates.
    holder->setPosition(host->convertToNodeSpace({0, 0}));
    host->addChild(holder, kHolderZ);
    holder->addChild(this);
    openFromRandomEdge();
    runAction(sequence(delay(animationDurationLeft()), call([this] { enableTouch(); })));
}

void NoMoreToesMenu::onEnter() {
    SpriterAnimMenu::onEnter();
    // Drops any registration made so far, so that the notice is registered once, at its own
    // priority. Lower numbers are served first, and `true` swallows the touch.
    TouchDispatcher::shared().removeDelegate(this);
    TouchDispatcher::shared().addTargetedDelegate(this, kNoticeTouchPriority, true);
}

void NoMoreToesMenu::onTouchUp(SpriterAnimMenuItem& item, Point) {
    if (item.getname() == "dismiss_button") {
        if (delegate_) delegate_->noMoreToesMenuClosePressed(*this);
        SoundManager::playEffect("button_back.mp3", SOUND_FX_GROUP::Voices);
    }
    setisTouchEnabled(false);
}

void NoMoreToesMenu::fadeBackgroundIn() {
    // An earlier veil goes first, so that repeated calls do not stack and darken the screen.
    if (fadeLayer_) fadeLayer_->removeFromParent();
    if (holder_) fadeLayer_ = DimLayer::addTo(*holder_, getZOrder() - 1, animationDurationLeft());
}

void NoMoreToesMenu::fadeBackgroundOut() {
    // With no veil this returns without removing the notice, so use it only after
    // fadeBackgroundIn.
    if (!fadeLayer_) return;
    fadeLayer_->lighten(animationDurationLeft());
    runAction(sequence(delay(animationDurationLeft()), removeSelf()));
}

void NoMoreToesMenu::removeFromParentAndCleanup(bool cleanup) {
    SpriterAnimMenu::removeFromParentAndCleanup(cleanup);
    if (holder_) holder_->removeFromParent();
}

}  // namespace ombrelast
