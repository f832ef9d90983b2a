/*
 * Passes a host's events to one application and to the shared director, renderer, audio and touch
 * dispatcher. Launching comes first: until then, background changes and memory warnings are
 * ignored.
 */
#include "Hosts/Common/GameRunner.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"

namespace ombrelast {

using namespace engine;

GameRunner::~GameRunner() {
    if (isLaunched()) application_->applicationWillTerminate();
    // The application hears of the end before the director stops, and unowned objects are
    // collected after both have let go.
    Director::shared().end();
    application_.reset();
    Object::collectUnowned();
}

bool GameRunner::launch(Ref<Application> application) {
    // Stored before the call, so the runner counts as launched even when the application answers
    // false.
    application_ = std::move(application);
    return application_->applicationDidFinishLaunching();
}

void GameRunner::step(float seconds, bool rasterise) {
    Renderer& renderer = Renderer::shared();
    Director& director = Director::shared();
    Audio::shared().update();
    renderer.beginFrame(rasterise);
    if (director.isAnimating()) {
        director.runFrame(seconds, renderer);
    } else {
        // Without animation the scene is still drawn, but the seconds are not passed on.
        director.drawScene(renderer);
    }
    renderer.endFrame();
}

void GameRunner::redraw() {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame();
    Director::shared().drawScene(renderer);
    renderer.endFrame();
}

void GameRunner::setInBackground(bool inBackground) {
    if (!isLaunched() || inBackground == inBackground_) return;
    inBackground_ = inBackground;
    if (inBackground) {
        // Touches are cancelled before the application learns that it is in the background.
        TouchDispatcher::shared().cancelAllTouches();
        application_->applicationDidEnterBackground();
    } else {
        application_->applicationWillEnterForeground();
    }
}

void GameRunner::warnOfLowMemory() {
    if (isLaunched()) application_->applicationDidReceiveMemoryWarning();
}

}  // namespace ombrelast
