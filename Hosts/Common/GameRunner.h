#pragma once

#include "Engine/Scene/Application.h"

namespace ombrelast {

/// Takes an application through its life in the way that all hosts share: launch, frames, background and foreground,
/// and the end, which comes when the runner goes.
class GameRunner {
public:
    GameRunner() = default;
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;
    ~GameRunner();

    /// The view must have its frame size by now. False when the application gives up.
    bool launch(engine::Ref<engine::Application> application);
    bool isLaunched() const { return application_ != nullptr; }

    /// One frame of `seconds`. Without `rasterise` the scene is walked but nothing is painted.
    void step(float seconds, bool rasterise);
    /// Paints the scene as it stands.
    void redraw();

    /// Telling the application what it already knows does nothing.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return inBackground_; }
    void warnOfLowMemory();

private:
    engine::Ref<engine::Application> application_;
    bool inBackground_ = false;
};

}  // namespace ombrelast
