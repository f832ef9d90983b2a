#pragma once

#include "Classes/Application/NavigationProtocol.h"
#include "Classes/Application/Utils.h"

namespace ombrelast {

/// The speech bubbles of the comics, by the page and the speaker they were drawn for. The number is also the
/// bubble's tag.
enum class SPEECH_BUBBLE_TYPE {
    Screen1Admiral = 0,
    Screen1Captain = 1,
    Screen1aAdmiral = 2,
    Screen1aGunner = 3,
    Screen1aCaptain = 4,
    Screen1aWitchDoctor = 5,
    Screen2Gunner = 6,
    Screen2Captain = 7,
    Screen2WitchDoctor = 8,
    Screen3Admiral = 9,
    Screen3Gunner = 10,
    Screen3Captain = 11,
    Screen1CaptainAside = 12,
    Sign1 = 13,
    Sign2 = 14,
    Sign3 = 15,
    Sign4 = 16,
    Sign5 = 17,
    Sign6 = 18,
    Sign7 = 19,
    Sign8 = 20,
};

/// Plays a picture story as a numbered series of scenes. A scene either declares itself ready, and then waits for a
/// tap, or moves on by itself. Every picture hangs from the sprite layer, whose origin is the middle of the window.
///
/// The helpers that lay a scene out take their points in the medium display class's units.
class ComicLayer : public Layer {
public:
    /// Starts the first scene.
    bool initWithDelegate(NavigationProtocol* delegate);

    /// Ends the comic after its last scene.
    virtual void transitionToNextScene();
    void makeReadyForNextScene();
    void skipButtonTapped();
    void ccTouchesEnded(const Touches& touches) override;
    /// A click turns the page silently.
    bool ccMouseUp();

    /// A transparent bubble that hangs from `point`; null for a type that has no picture.
    Ref<Sprite> createSpeechBubbleAt(Point point, float scale, SPEECH_BUBBLE_TYPE type, bool flip, Node& parent);
    /// Swings the bubble into view. Null is ignored.
    static void fadeInBubble(Sprite* bubble, float delaySeconds);

    /// 0 before the first scene.
    int getCurrentScene() const { return currentScene_; }
    bool getReadyForNextScene() const { return readyForNextScene_; }
    bool getCanSkip() const { return canSkip_; }
    Sprite* getBackground() const { return background_; }
    Node* getSpriteLayer() const { return spriteLayer_; }
    Menu* getSkipMenu() const { return skipMenu_; }
    NavigationProtocol* getDelegate() const { return delegate_; }

protected:
    struct Speech {
        SPEECH_BUBBLE_TYPE type;
        Point point;
        bool flip = false;
    };
    /// Bubbles in the window fade with their scene; those on the background are placed from its middle and go with it.
    enum class SpeechPlace { Window, Background };

    static constexpr Color4B kInk{0, 0, 0, 255};
    static constexpr float kFadeSeconds = 0.5f;

    /// Sets scene `number` up.
    virtual void performSelector(int number) = 0;
    virtual int maxScenes() const = 0;
    virtual std::string atlasBaseName() const = 0;
    virtual std::string skipButtonText() const = 0;
    /// Asks for the screen that follows the comic.
    virtual Ref<Action> comicFinishedAction() = 0;
    /// Seconds. It is asked before the scene's number goes up.
    virtual float allowSkippingDelay() const { return 1; }
    virtual bool wantsTapToContinueMessage() const { return true; }
    /// An impatient tap calls both.
    virtual void fastForwardStart() {}
    virtual void fastForwardEnd() {}
    virtual void comicEnded() {}

    /// Loads the following sheet too, so that the next scene finds its pictures. Sheets go with the layer.
    void loadAtlas(int number);
    void loadAtlasAsync(int number);
    void showSkipButton();

    static Point scaled(Point point) { return point * typeDevice(); }
    /// That far from the node's middle, in its own space.
    static Point fromMiddleOf(const Node& node, Point offset = {});
    /// Never null: a missing frame is reported and leaves an empty sprite. `position` is in the parent's space.
    static Ref<Sprite> addPicture(const std::string& frame, Node& parent, Point position = {}, int z = 0);
    Ref<Sprite> addToBackground(const std::string& frame, Point offset, int z = 0);
    /// Adds the new background and answers the old one, which is still on stage.
    Ref<Sprite> replaceBackground(const std::string& frame);
    /// Scales the sprite layer so that the background is as high as the window.
    void fitBackgroundToWindow();
    /// A black sheet over the whole window.
    Ref<LayerColor> addCover(int z);
    /// That far inside the window's bottom right corner, in the sprite layer's space.
    Point bottomRightCorner(float inset) const;
    /// A text that fades in after `seconds` and leaves with its scene. `position` is in the sprite layer's space.
    void addText(const std::string& key, float width, TextAlignment alignment, Color3B colour, Point anchor,
                 Point position, float seconds);
    /// Pops the bubbles in one after another, the first after `seconds`, and answers when the last one has settled.
    float addSpeeches(const std::vector<Speech>& speeches, SpeechPlace place, float seconds);
    void fadeOutWithScene(Node* node) { nodesToFadeOutInNextScene_.emplace_back(node); }
    void after(float seconds, std::function<void()> step);
    void readyAfter(float seconds);
    void continueAfter(float seconds);

    Ref<Sprite> background_;
    Ref<Node> spriteLayer_;
    Ref<RepeatableRandom> random_;

private:
    void addSkipMenu();
    void allowSkipping() { canSkip_ = true; }
    void showText(Node& label, Color3B colour, Point anchor, Point position, float seconds);
    void fadeOutOldNodes(float seconds);
    void endComic();

    ScreenSheets sheets_;
    NavigationProtocol* delegate_ = nullptr;
    int currentScene_ = 0;
    bool readyForNextScene_ = false;
    bool canSkip_ = false;
    std::vector<Ref<Node>> nodesToFadeOutInNextScene_;
    Ref<Menu> skipMenu_;
};

/// A comic on black, which the two comics' scenes have in common.
class ComicScene : public Scene {
public:
    ComicLayer* getComicLayer() const { return comic_; }

protected:
    bool initWithComic(ComicLayer& comic, NavigationProtocol* delegate);

private:
    Ref<ComicLayer> comic_;
};

}  // namespace ombrelast
