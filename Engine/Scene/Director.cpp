/*
 * Moves scenes through three slots: `replaceScene` fills `next_`, `beginSceneChange` shifts it
 * into `running_` and the old scene into `outgoing_`, and `finishSceneChange` empties `outgoing_`.
 * Touches stay off from the request until a change finishes with no other one waiting.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/SpriteFrameCache.h"
#include "Engine/Render/TextureCache.h"

namespace engine {

Director& Director::shared() {
    static auto& director = *new Director;
    return director;
}

void Director::replaceScene(Scene* scene, Transition transition) {
    if (!verify(scene && scene != running_, "The next scene must be a new one")) return;
    next_ = scene;
    nextTransition_ = transition;
    TouchDispatcher::shared().setDispatchEvents(false);
}

void Director::end() {
    next_.reset();
    if (outgoing_) finishSceneChange();
    // The local reference keeps the scene alive through its own exit calls.
    if (const Ref<Scene> scene = running_) {
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
        running_.reset();
    }
    TouchDispatcher::shared().setDispatchEvents(true);
    Object::collectUnowned();
}

void Director::runFrame(float dt, Renderer& renderer) {
    if (!animating_) return;
    advance(dt);
    drawScene(renderer);
    Object::collectUnowned();
}

void Director::advance(float dt) {
    deltaTime_ = std::exchange(nextDeltaTimeZero_, false) ? 0 : dt;
    // A transition stands still while paused, since its clock is stepped here too.
    if (!paused_) {
        Scheduler::shared().update(deltaTime_);
        transitionElapsed_ += deltaTime_;
    }
    // Finishing comes first, so a waiting change can begin in the same frame. With a duration of
    // 0.5, an elapsed 0.48 and a step of 0.03 make 0.51 and end it.
    if (outgoing_ && transitionElapsed_ >= transition_.duration) finishSceneChange();
    if (next_ && !outgoing_) beginSceneChange();
}

void Director::beginSceneChange() {
    outgoing_ = std::exchange(running_, std::exchange(next_, nullptr));
    transition_ = nextTransition_;
    transitionElapsed_ = 0;
    // Building the scene made this frame long; the transition should not skip that much.
    nextDeltaTimeZero_ = true;

    if (outgoing_) outgoing_->onExitTransitionDidStart();
    running_->onEnter();
    // Only a positive duration leaves `outgoing_` set, which keeps the division in `drawScene`
    // defined.
    if (!outgoing_ || transition_.kind == Transition::Kind::Cut || transition_.duration <= 0) finishSceneChange();
}

void Director::finishSceneChange() {
    if (const Ref<Scene> scene = std::exchange(outgoing_, nullptr)) {
        scene->onExit();
        scene->cleanup();
    }
    // One of the exit calls above may have requested another scene; touches then stay off.
    TouchDispatcher::shared().setDispatchEvents(!next_);
    running_->onEnterTransitionDidFinish();
}

void Director::drawScene(Renderer& renderer) {
    if (outgoing_) {
        transition_.draw(renderer, *outgoing_, *running_, transitionElapsed_ / transition_.duration);
    } else if (running_) {
        running_->visit(renderer);
    }
}

void Director::purgeCachedData() {
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
}

}  // namespace engine
