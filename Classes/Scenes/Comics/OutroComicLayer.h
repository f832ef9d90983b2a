#pragma once

#include "Classes/Extensions/Sprites/CSFadySprite.h"
#include "Classes/Scenes/Comics/ComicLayer.h"

namespace ombrelast {

/// The closing comic. The crew sails home, tells the tale around a fire, and leaves the idol at the bottom of the sea.
/// The credits follow.
class OutroComicLayer : public ComicLayer {
public:
    void transitionToNextScene() override;
    /// Opens the credits so that they lead on to the world map.
    void showCreditsMenu();
    /// Null until the fire is lit.
    CSFadySprite* getScene2Shadow() const { return scene2Shadow_; }
    /// Of the shadow's corner opacity, per second.
    float getScene2OpacityChange() const { return scene2OpacityChange_; }
    /// Of the shadow's top edge, in points per second.
    Point getScene2ShadowMovement() const { return scene2ShadowMovement_; }
    LayerColor* getFadeLayer() const { return fadeLayer_; }

protected:
    void performSelector(int number) override;
    int maxScenes() const override { return 3; }
    std::string atlasBaseName() const override { return "outroComic"; }
    std::string skipButtonText() const override;
    Ref<Action> comicFinishedAction() override;

private:
    void doScene_1();  ///< homeward
    void doScene_2();  ///< the fire on the beach
    void doScene_3();  ///< the sea bed

    void addWavingBosun();
    void addSeagulls();
    /// Fades to black over `seconds`, changes the picture, runs `whileDark` and fades back.
    void crossTo(const std::string& frame, float seconds, void (OutroComicLayer::*whileDark)());
    /// The crew and their shadow by the fire, while the screen is black.
    void doScene_2_1();
    void doScene_3_1() { showNewBackground(); }
    /// Shows the new picture as high as the window, under a cover that still hides all of it.
    void showNewBackground();
    /// Makes the crew's shadow flicker and sway as in firelight.
    void updateScene2Shadow(float dt);

    Ref<CSFadySprite> scene2Shadow_;
    float scene2OpacityChange_ = 0;  // per second
    Point scene2ShadowMovement_;     // of its top edge, per second
    Ref<LayerColor> fadeLayer_;
};

}  // namespace ombrelast
