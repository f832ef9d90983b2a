/*
 * Maps points between the host's surface and design units through a viewport computed afresh at
 * each call, so a resize takes effect at once.
 */
#include "Engine/Scene/View.h"

#include <algorithm>

namespace engine {

View& View::shared() {
    static View view;
    return view;
}

void View::setFrameSize(Size pixels) {
    frame_ = surface_ = design_ = pixels;
}

void View::setDesignHeight(float height) {
    // For a 1280x768 frame, height 320 gives width 533, rounded from 533.3.
    design_ = {std::round(frame_.width * height / frame_.height), height};
}

Rect View::getViewport() const {
    const float scale = std::min(surface_.width / frame_.width, surface_.height / frame_.height);
    // At least one pixel a side, since `surfaceToDesign` divides by this size.
    const Size size{std::max(1.0f, std::round(frame_.width * scale)),
                    std::max(1.0f, std::round(frame_.height * scale))};
    return {{std::floor((surface_.width - size.width) / 2), std::floor((surface_.height - size.height) / 2)}, size};
}

Point View::surfaceToDesign(Point pixel) const {
    const Rect viewport = getViewport();
    // Pixels in the bars give points outside the design area; nothing is clamped.
    const Point inside = Point(pixel.x, surface_.height - pixel.y) - viewport.origin;
    return inside.scaled({design_.width / viewport.size.width, design_.height / viewport.size.height});
}

Point View::designToSurface(Point point) const {
    const Rect viewport = getViewport();
    const Point fromBelow = viewport.origin + viewport.size.at(point.x / design_.width, point.y / design_.height);
    return {fromBelow.x, surface_.height - fromBelow.y};
}

}  // namespace engine
