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
    /// Null until the idol's eyes light up, and again once they have gone out.
    Sprite* getEyeGlow() const { return eyeGlow_; }
    /// The spyglass's window, and the node that holds it with its black surround; null outside the Admiral's scene.
    Sprite* getTelescope() const { return telescope_; }
    Node* getTelescopeWrapper() const { return telescopeWrapper_; }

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
    void doScene_5_1(Point point);  ///< one glitter of the treasure
    void addClosingBars();
    void doScene_6_1();               ///< the glint in the idol's eye
    void doScene_6_2();               ///< the eyes light up
    void doScene_6_3(Node& picture);  ///< the close-up goes
    void doScene_7_1();               ///< the eyes go out
    void doScene_7_2();               ///< the idol's ropes snap
    void addRelic();
    void addTelescope();
    void doScene_8_1();  ///< the spyglass opens
    void doScene_8_3();  ///< the idol fumes
    void doScene_8_3_1();
    void doScene_8_4();  ///< the spyglass steadies on the Admiral

    // Effects

    /// Closes a skull-shaped iris on `oldNode`, removes it and shows `newNode`.
    void doSkullTransition(Node* oldNode, Node* newNode, bool openAgain);
    /// The iris is shut: the pictures change behind it.
    void doSkullTransition_1();
    void doSkullTransition_2();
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
    Weak<Node> telescopeWrapper_;
    Weak<Sprite> telescope_;
    std::vector<Ref<Sprite>> shipSprites_;
    std::vector<Ref<Sprite>> ropes_;
    Ref<Action> backgroundWobble_;
    // Between the two halves of an iris
    Ref<Node> oldBackground_;
    Ref<Node> newBackground_;
    Ref<Sprite> skullMask_;
};

}  // namespace ombrelast
