#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The bar that fills above a spot while a tower is built there, and then removes itself.
class LoadingBar : public Sprite {
public:
    /// `spot` is the building spot. Null when a picture is missing.
    static Ref<LoadingBar> createLoadingBar(float seconds, Point spot);
    bool initWithLoadingTime(float seconds, Point spot);

    Sprite* getProgress() const { return progress_; }
    void update(float dt) override;

private:
    bool prepareForUpdate();
    void setFill(float fraction);

    Ref<Sprite> progress_;
    float elapsed_ = 0;
    float loadingTime_ = 0;
    bool done_ = false;
};

}  // namespace ombrelast
