#pragma once

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transitions.h"
#include "Engine/Scene/View.h"

namespace engine {

/// Runs the frames, and holds the scene that is on stage.
class Director {
public:
    static Director& shared();

    /// The window in design units.
    Size getWinSize() const { return View::shared().getDesignSize(); }

    /// The change begins in the next frame, or when a transition under way has ended. A later request replaces an
    /// earlier one that has not begun. A null scene is reported and ignored.
    void replaceScene(Scene* scene, Transition transition = {});
    void runWithScene(Scene* scene) { replaceScene(scene); }
    /// During a transition, the incoming scene.
    Scene* getRunningScene() const { return running_; }
    /// True from `replaceScene` to the end of its transition.
    bool isChangingScene() const { return next_ || outgoing_; }
    /// Takes every scene off stage and destroys what is then unowned.
    void end();

    /// One frame of `dt` seconds: `advance`, `drawScene`, then the destruction of unowned objects. Nothing happens
    /// while the animation is stopped. The host brackets it with the renderer's frame.
    void runFrame(float dt, Renderer& renderer);
    /// Steps the scheduler unless paused, and moves a scene change on.
    void advance(float dt);
    void drawScene(Renderer& renderer);

    /// A paused director goes on drawing.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setNextDeltaTimeZero(bool zero) { nextDeltaTimeZero_ = zero; }
    /// Seconds of the last frame.
    float getDeltaTime() const { return deltaTime_; }

    /// The frame time that the game is made for.
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }

    /// Lets go of the cached frames and textures that nothing uses.
    void purgeCachedData();

private:
    void beginSceneChange();
    void finishSceneChange();

    Ref<Scene> running_;
    Ref<Scene> outgoing_;
    Ref<Scene> next_;
    Transition transition_;
    Transition nextTransition_;
    float transitionElapsed_ = 0;
    float deltaTime_ = 0;
    float animationInterval_ = 1.0f / 60;
    bool paused_ = false;
    bool animating_ = true;
    bool nextDeltaTimeZero_ = false;
};

/// The window in design units.
inline Size winSize() {
    return View::shared().getDesignSize();
}

}  // namespace engine
