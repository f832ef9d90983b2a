#pragma once

#include "Classes/Scenes/Comics/ComicLayer.h"

namespace ombrelast {

/// The opening comic. Captain Brine beats the Admiral to a golden idol; he snatches it from her, its curse takes him,
/// and the crew runs for the temple where the curse can be broken. The world map follows.
class IntroComicLayer : public ComicLayer {
public:
    void showPlayMenu();
    /// Null outside the treasure cave's scene.
    Action* getSparkleSequence() const { return sparkleSequence_; }

protected:
    void performSelector(int number) override;
    int maxScenes() const override { return 9; }
    std::string atlasBaseName() const override { return "introComic"; }
    std::string skipButtonText() const override;
    Ref<Action> comicFinishedAction() override;
    float allowSkippingDelay() const override { return getCurrentScene() == 0 ? 5 : 1; }
    bool wantsTapToContinueMessage() const override { return getCurrentScene() != maxScenes(); }
    void fastForwardStart() override;
    void fastForwardEnd() override;
    void comicEnded() override { stopEyeParticles(); }

private:
    void doScene_1();  ///< the chart
    void doScene_2();  ///< the rivals
    void doScene_3();  ///< the chase
    void doScene_4();  ///< the broadside
    void doScene_5();  ///< the treasure cave
    void doScene_6();  ///< the idol wakes
    void doScene_7();  ///< the theft
    void doScene_8();  ///< the Admiral, through the spyglass
    void doScene_9();  ///< the escape

    void slideIn(const std::string& frame, Point position, float seconds);
    void addClosingBars();
    void lightIdolEyes();
    void addRelic();
    void addTelescope();

    // Effects

    /// Closes a skull-shaped iris on `oldNode`, removes it and shows `newNode`.
    void doSkullTransition(Node* oldNode, Node* newNode, bool openAgain);
    /// Blacks out everything within `reach` around a stencil.
    static void surroundWithBlack(Node& stencil, float reach);
    Ref<Action> createSparkleTrail();
    /// `point` is from the background's middle.
    void createSparkleAt(Point point, float scale);
    /// A glow whose opacity swings between the two values.
    void addEyeGlow(Node& parent, Point position, int z, int bright, int dim);
    void addEyeParticles(float scale, bool removeWhenFinished);
    void stopEyeParticles();
    void shakeTelescopeAroundPoint(Point point);
    Ref<Action> createBackgroundWobble();
    /// A move of an unsteady hand, to somewhere just above and to the right of `point`.
    Ref<Action> wanderNear(Point point);

    Ref<Action> sparkleSequence_;
    Weak<Sprite> eyeGlow_;
    std::vector<Ref<Sprite>> eyeLights_;
    Weak<Sprite> telescope_;
    std::vector<Ref<Sprite>> shipSprites_;
};

}  // namespace ombrelast
