#pragma once

#include "Engine/Input/Accelerometer.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A window-sized node, placed by its lower left corner and scaled about its centre, that can take touches and tilt
/// while it is on stage.
class Layer : public Node, public TouchDelegate, public AccelerometerDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Ref<Layer> create() { return make<Layer>(); }
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    /// All at once unless changed. One by one, the layer swallows the touches that it claims.
    void setTouchMode(TouchMode mode);
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    /// Called whenever the layer starts taking touches. Registers by the mode and priority unless overridden.
    virtual void registerWithTouchDispatcher();

    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

private:
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

/// A layer filled with its colour. It paints nothing until it is given a colour by `initWithColor`.
class LayerColor : public Layer {
public:
    static Ref<LayerColor> create(Color4B color);
    static Ref<LayerColor> create(Color4B color, Size size);

    void initWithColor(Color4B color);
    void draw(Renderer& renderer) override;

private:
    bool painted_ = false;
};

/// A layer that blends from one colour to another along a direction, from top to bottom unless told otherwise. Its
/// opacity multiplies both.
class LayerGradient : public Layer {
public:
    static Ref<LayerGradient> create(Color4B start, Color4B end, Point direction = {0, -1});

    void draw(Renderer& renderer) override;

private:
    Color4B start_;
    Color4B end_;
    Point direction_;
};

}  // namespace engine
