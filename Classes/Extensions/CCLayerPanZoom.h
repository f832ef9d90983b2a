#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class CCLayerPanZoom;

/// Hears of taps and presses on a pan and zoom layer.
class CCLayerPanZoomClickDelegate {
public:
    virtual ~CCLayerPanZoomClickDelegate() = default;

    /// A lone finger was lifted without having travelled far. `point` is in the layer's space.
    virtual void layerPanZoomClickedAtPoint(CCLayerPanZoom& /*layer*/, Point /*point*/, int /*tapCount*/,
                                            Point /*worldPoint*/) {}
    /// In frame mode: the finger has travelled too far for a tap.
    virtual void layerPanZoomTouchMoveBeganAtPosition(CCLayerPanZoom& /*layer*/, Point /*worldPoint*/) {}
    virtual void layerPanZoomMouseDownAtPosition(CCLayerPanZoom& /*layer*/, Point /*point*/) {}
    /// In each frame in which the only finger lies over a new point of the layer.
    virtual void layerPanZoomTouchPositionUpdated(CCLayerPanZoom& /*layer*/, Touch& /*touch*/) {}
};

enum class CCLayerPanZoomMode {
    Sheet = 0,  ///< the content follows the finger
    Frame = 1,  ///< the content scrolls while the finger rests near an edge
};

enum class PanZoomFrameEdge { None, Top, Bottom, Left, Right, TopLeft, BottomLeft, TopRight, BottomRight };

/// A layer that the player drags with one finger and zooms with two: the battle map, the world map and the list of
/// achievements. It keeps its content covering the pan bounds, or lets it leave them during a gesture and springs back.
class CCLayerPanZoom : public Layer {
public:
    struct FrameMargins {
        float top = 100, bottom = 100, left = 100, right = 100;
    };

    static Ref<CCLayerPanZoom> create() { return make<CCLayerPanZoom>(); }
    static Ref<CCLayerPanZoom> layer() { return create(); }
    CCLayerPanZoom();

    CCLayerPanZoomClickDelegate* getdelegate() const { return delegate_; }
    void setdelegate(CCLayerPanZoomClickDelegate* delegate) { delegate_ = delegate; }

    // Bounds and scale

    /// The area to keep covered, in the parent's space; the zero rectangle means none. Zooms out as far as it allows.
    void setPanBoundsRect(const Rect& bounds);
    const Rect& getPanBoundsRect() const { return panBounds_; }
    float maxScale() const { return maxScale_; }
    float minScale() const { return minScale_; }
    void setMaxScale(float scale);
    void setMinScale(float scale);
    /// The smallest scale at which the content covers the bounds.
    float minPossibleScale() const;
    /// Clamped between the two limits.
    void setScale(float scale) override;
    /// Clamped to the bounds on each axis without a rubber effect.
    void setPosition(Point position) override;
    /// For tweens: the key "zoomScale" sets the scale.
    void updateTweenAction(float value, std::string_view key);

    /// A positive ratio lets that axis leave the bounds during a gesture. Always zero in frame mode.
    Point rubberEffectRatio() const { return rubberEffectRatio_; }
    void setRubberEffectRatio(Point ratio);
    float getrubberEffectRecoveryTime() const { return rubberEffectRecoveryTime_; }
    void setrubberEffectRecoveryTime(float seconds) { rubberEffectRecoveryTime_ = seconds; }

    // The gap, in whole points, between a side of the bounds and the content; 0 where the content covers it.
    float topEdgeDistance() const;
    float bottomEdgeDistance() const;
    float leftEdgeDistance() const;
    float rightEdgeDistance() const;
    /// What is in view, in the layer's own space.
    Rect viewportRect() const;
    Point viewportCenter() const { return viewportRect().center(); }

    /// Brings the content back over the bounds. A change of scale is always animated.
    void scrollToBounds(bool animated);
    void recoverPositionAndScale() { scrollToBounds(true); }
    bool isRecovering() const { return recovering_; }
    void recoverEnded() { recovering_ = false; }
    /// Moves the layer itself to `position` in a tenth of a second.
    void scrollToPoint(Point position);

    // Gestures

    const Touches& gettouches() const { return touches_; }
    void settouches(Touches touches) { touches_ = std::move(touches); }
    /// How far the finger has travelled in this gesture; infinite after a pinch.
    float gettouchDistance() const { return touchDistance_; }
    void settouchDistance(float distance) { touchDistance_ = distance; }
    float getmaxTouchDistanceToClick() const { return maxTouchDistanceToClick_; }
    void setmaxTouchDistanceToClick(float distance) { maxTouchDistanceToClick_ = distance; }
    /// While false, or while moves are locked, a moving finger neither pans nor counts as having travelled.
    bool getAllowZoomingAndScaling() const { return allowZoomingAndScaling_; }
    void setAllowZoomingAndScaling(bool allow) { allowZoomingAndScaling_ = allow; }
    bool getTouchMovesLocked() const { return touchMovesLocked_; }
    void setTouchMovesLocked(bool locked) { touchMovesLocked_ = locked; }

    void setTouchEnabled(bool enabled) override;
    void ccTouchesBegan(const Touches& touches) override;
    void ccTouchesMoved(const Touches& touches) override;
    void ccTouchesEnded(const Touches& touches) override;
    void ccTouchesCancelled(const Touches& touches) override;

    // Coasting after a release, vertically

    bool getIntertialScrollingEnabled() const { return intertialScrollingEnabled_; }
    void setIntertialScrollingEnabled(bool enabled) { intertialScrollingEnabled_ = enabled; }
    /// Points per second, downwards.
    float getCurrentSpeed() const { return currentSpeed_; }
    void setCurrentSpeed(float speed) { currentSpeed_ = speed; }
    /// Takes the speed from the last four finger positions given.
    void addNewTouchToArray(Point point);

    // Frame mode

    CCLayerPanZoomMode getMode() const { return mode_; }
    void setMode(CCLayerPanZoomMode mode);
    /// The widths of the bands along the bounds' sides in which a resting finger scrolls, in points.
    const FrameMargins& getFrameMargins() const { return margins_; }
    float gettopFrameMargin() const { return margins_.top; }
    void settopFrameMargin(float width) { margins_.top = width; }
    float getbottomFrameMargin() const { return margins_.bottom; }
    void setbottomFrameMargin(float width) { margins_.bottom = width; }
    float getleftFrameMargin() const { return margins_.left; }
    void setleftFrameMargin(float width) { margins_.left = width; }
    float getrightFrameMargin() const { return margins_.right; }
    void setrightFrameMargin(float width) { margins_.right = width; }
    /// Points per second at the inner and the outer side of a margin. The larger also caps coasting.
    float getminSpeed() const { return minSpeed_; }
    void setminSpeed(float speed) { minSpeed_ = speed; }
    float getmaxSpeed() const { return maxSpeed_; }
    void setmaxSpeed(float speed) { maxSpeed_ = speed; }
    PanZoomFrameEdge frameEdgeWithPoint(Point worldPoint) const;
    float horSpeedWithPosition(Point worldPoint) const;
    float vertSpeedWithPosition(Point worldPoint) const;

    // The vertical scroll bar, whose sprites are added to the delegate if that is a node

    Sprite* getScrollbarBack() const { return scrollbarBack_; }
    void setScrollbarBack(Sprite* track) { adoptScrollBarSprite(scrollbarBack_, track, 2); }
    Sprite* getScrollbarFront() const { return scrollbarFront_; }
    void setScrollbarFront(Sprite* thumb) { adoptScrollBarSprite(scrollbarFront_, thumb, 3); }
    /// Its origin is the top centre of the track.
    const Rect& getScrollBarRect() const { return scrollBarRect_; }
    void setScrollBarRect(const Rect& rect);
    void updateScrollBar();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    /// Tells the delegate where the only finger is, when that changed since it was last told. Each frame does
    /// this; whoever pauses the layer and still wants to follow the finger calls it in its stead.
    void reportTouchPosition();

private:
    bool hasBounds() const { return panBounds_ != Rect(); }
    /// The content in the parent's space, were the layer at `position`.
    Rect contentBox(Point position) const;
    Rect contentBox() const { return contentBox(getPosition()); }
    Point recoveryTargetAtScale(float scale) const;

    void drag(const Touch& finger);
    void pinch(const Touch& first, const Touch& second);
    void forget(const Touches& touches);
    void coast(float dt);
    float edgeSpeed(float depth, float margin, bool inCorner) const;
    void adoptScrollBarSprite(Ref<Sprite>& slot, Sprite* sprite, int zAboveLayer);

    Weak<CCLayerPanZoomClickDelegate> delegate_;
    Rect panBounds_;
    float maxScale_ = 3;
    float minScale_ = 0.7f;
    Point rubberEffectRatio_;
    float rubberEffectRecoveryTime_ = 0.2f;
    bool recovering_ = false;
    bool zooming_ = false;  // the bounds are not enforced while a pinch re-anchors the content

    Touches touches_;
    float touchDistance_ = 0;
    float maxTouchDistanceToClick_ = 15;
    bool allowZoomingAndScaling_ = true;
    bool touchMovesLocked_ = false;
    Point lastTouchPosition_;

    bool intertialScrollingEnabled_ = false;
    bool inertiaPending_ = false;
    float currentSpeed_ = 0;
    std::vector<Point> pointHistory_;  // newest first

    CCLayerPanZoomMode mode_ = CCLayerPanZoomMode::Sheet;
    FrameMargins margins_;
    float minSpeed_ = 100;
    float maxSpeed_ = 1000;
    std::optional<float> loneFingerSeconds_;  // since a finger came down alone
    bool moveBeganReported_ = false;

    Ref<Sprite> scrollbarBack_;
    Ref<Sprite> scrollbarFront_;
    Rect scrollBarRect_;
};

/// Marks a frame-mode layer's margins with red lines, for tuning them.
class CCLayerPanZoomDebugLines : public Node {
public:
    explicit CCLayerPanZoomDebugLines(const CCLayerPanZoom::FrameMargins& margins) : margins_(margins) {}
    void draw(Renderer& renderer) override;

private:
    CCLayerPanZoom::FrameMargins margins_;
};

}  // namespace ombrelast
