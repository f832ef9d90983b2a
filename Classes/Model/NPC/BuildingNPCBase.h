#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class NPCPathArrow;
class PathFinder;
class SubMenuElement;

/// A shop on the map, where the player hires friendly units. While none of its units is out, a bubble over its roof
/// reminds the player of it. A hire sets its ornaments and lights going for a while.
class BuildingNPCBase : public RSAnimatedSprite {
public:
    struct Offer {
        const char* unitClass;
        const char* icon;
    };
    /// What tells one kind of shop from another.
    struct Kind {
        const char* className;
        const char* body;
        const char* lights;
        Point lightsAnchor;
        const char* bubble;
        const char* sound;
        Offer right;
        Offer left;
    };

    /// The loop on which the units of a kind of shop walk; null when the level has none.
    static PathFinder* pathOfShop(std::string_view className);

    /// False when the shop's picture is missing.
    bool initBuilding();
    std::string getClassNameBuilding() const { return kind_.className; }
    std::string getBubbleSpriteName() const { return kind_.bubble; }
    std::string openShopSound() const { return kind_.sound; }
    bool hasActiveUnits() const;

    Ref<SubMenuElement> getMenuElementRight() { return menuElement(kind_.right); }
    Ref<SubMenuElement> getMenuElementLeft() { return menuElement(kind_.left); }
    /// The preview of its loop, while the menu is open.
    NPCPathArrow* getPathArrow() const { return pathArrow_; }
    void setPathArrow(NPCPathArrow* arrow);

    /// Plays the hiring scene.
    void openShop();
    void returnToIdleAnimation();

    // The bubble

    /// In mid-game, at a new wave, it stays only for a few seconds.
    void setupArrowWithMidGame(bool midGame);
    void removeArrow();
    bool hasBubble() const { return bubble_ != nullptr; }
    void revived() { setupArrowWithMidGame(false); }
    void menuOpened() { fadeHint(0); }
    void menuClosed() { fadeHint(255); }

    void cleanup() override;

protected:
    explicit BuildingNPCBase(const Kind& kind) : kind_(kind) {}

    virtual void addOrnaments() = 0;
    /// A child at the shop's origin, which its anchor puts in place. The first one added times the hiring scene. One
    /// without idle frames is seen only during that scene. Null when its sheet is missing.
    RSAnimatedSprite* addOrnament(const std::string& sheet, Point anchor, const std::string& idleFrames,
                                  const std::string& rentingFrames);

private:
    Ref<SubMenuElement> menuElement(const Offer& offer);
    void pulseLights(int high, int low, float seconds);
    void fadeHint(int opacity);

    const Kind& kind_;
    std::vector<Ref<RSAnimatedSprite>> ornaments_;
    Ref<Sprite> lights_;
    Weak<Sprite> bubble_;
    Weak<ColorNode> hintHolder_;
    Weak<NPCPathArrow> pathArrow_;
};

}  // namespace ombrelast
