/*
 * Connects layers to touch and tilt input while they are on stage, and paints the coloured kinds.
 * The setters store what is wanted and act on it at once only on a running layer; otherwise
 * `onEnter` applies it. `onExit` withdraws the layer from both inputs but keeps the flags, so
 * entering again restores them.
 */
#include "Engine/Scene/Layer.h"

#include <array>

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"

namespace engine {

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(winSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher::shared().removeDelegate(this);
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(touchMode_, mode) == mode || !touchEnabled_ || !isRunning()) return;
    // The two modes register through different calls, so the old registration has to go before the
    // new one is made.
    TouchDispatcher::shared().removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    TouchDispatcher::shared().setPriority(priority, this);
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == TouchMode::OneByOne) {
        TouchDispatcher::shared().addTargetedDelegate(this, touchPriority_, true);
    } else {
        TouchDispatcher::shared().addStandardDelegate(this, touchPriority_);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled_ = enabled;
    // Enabling off stage takes the other branch; the stored flag makes `onEnter` set the delegate
    // later.
    if (enabled && isRunning()) {
        Accelerometer::shared().setDelegate(this);
    } else {
        Accelerometer::shared().removeDelegate(this);
    }
}

void Layer::onEnter() {
    // Before the children, so that among equal priorities a child comes first.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (accelerometerEnabled_) Accelerometer::shared().setDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::shared().removeDelegate(this);
    Accelerometer::shared().removeDelegate(this);
    Node::onExit();
}

Ref<LayerColor> LayerColor::create(Color4B color) {
    return create(color, winSize());
}

Ref<LayerColor> LayerColor::create(Color4B color, Size size) {
    auto layer = make<LayerColor>();
    layer->initWithColor(color);
    layer->setContentSize(size);
    return layer;
}

void LayerColor::initWithColor(Color4B color) {
    painted_ = true;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer) {
    if (!painted_ || getOpacity() == 0) return;
    renderer.fillRect({{}, getContentSize()}, withAlpha(getColor(), static_cast<float>(getOpacity()) / 255));
}

Ref<LayerGradient> LayerGradient::create(Color4B start, Color4B end, Point direction) {
    auto layer = make<LayerGradient>();
    layer->start_ = start;
    layer->end_ = end;
    layer->direction_ = direction;
    return layer;
}

void LayerGradient::draw(Renderer& renderer) {
    const float reach = std::abs(direction_.x) + std::abs(direction_.y);
    // Without a direction nothing is drawn, which also avoids dividing by zero below.
    if (reach == 0) return;
    const auto corner = [&](float x, float y) {
        // Dividing by the reach keeps `t` within 0..1 at the corners. For direction (0, -1) the
        // top gets 0.5 - 0.5 = 0, the start colour, and the bottom 1, the end colour. For (1, 1)
        // the upper right gets 0.5 + 1 / 2 = 1 and the other diagonal's corners 0.5.
        const float t = 0.5f + Point(x - 0.5f, y - 0.5f).dot(direction_) / reach;
        const auto mix = [t](float from, float to) { return static_cast<std::uint8_t>(std::lerp(from, to, t)); };
        // Only alpha takes the opacity, because a `ColorVertex` is not premultiplied: alpha 200 at
        // opacity 128 becomes 100.
        const Color4B color{mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b),
                            static_cast<std::uint8_t>(mix(start_.a, end_.a) * getOpacity() / 255)};
        return ColorVertex{getContentSize().at(x, y), toFloats(color)};
    };
    // In this order the strip's two triangles share the diagonal from lower right to upper left
    // and fill the rectangle.
    renderer.drawTriangleStrip(std::array{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
}

}  // namespace engine
