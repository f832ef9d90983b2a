#pragma once

#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

enum class MYSTERY_BOX_STATE { Closed = 0, Open = 1 };

/// The treasure chest, on the world map's button and in the mystery box. Closed, it glows and hops; open, it shines
/// and sparkles. It is anchored at its centre.
class MysteryBoxChest : public Node {
public:
    static Ref<MysteryBoxChest> create();

    void open();
    void close();
    MYSTERY_BOX_STATE getState() const { return state_; }
    RSAnimatedSprite* getlid() const { return lid_; }

private:
    void init();
    void createAnimations();
    void animateClosed();
    void animateOpen();
    void moveLid(MYSTERY_BOX_STATE state, const char* animation);
    void openCompleted();
    void closeCompleted();
    void createSparkle();
    Point home() const;

    ScreenSheets sheets_;
    MYSTERY_BOX_STATE state_ = MYSTERY_BOX_STATE::Closed;
    Ref<Node> rotatingContainer_;
    Ref<Node> container_;
    Ref<RSAnimatedSprite> lid_;
    Ref<Sprite> glowClosed_;
    Ref<Sprite> glowOpen1_;
    Ref<Sprite> glowOpen2_;
};

}  // namespace ombrelast
