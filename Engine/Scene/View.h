#pragma once

#include "Engine/Core/Geometry.h"

namespace engine {

/// The surface that the game is shown on. Three spaces meet here: the frame, whose size in pixels is fixed at launch
/// and decides the display class; design units, in which the game works; and the host's surface, which may be
/// resized, and in which the picture is then scaled and letterboxed.
class View {
public:
    static View& shared();

    /// Also resets the surface and the design size to the frame's.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frame_; }
    void setSurfaceSize(Size pixels) { surface_ = pixels; }
    Size getSurfaceSize() const { return surface_; }

    /// The design height fills the frame; the design width follows from its aspect.
    void setDesignHeight(float height);
    Size getDesignSize() const { return design_; }

    /// The part of the surface that shows the picture, in pixels from its lower left.
    Rect getViewport() const;
    /// Between surface pixels from the top left, as hosts count them, and design units from the lower left.
    Point surfaceToDesign(Point pixel) const;
    Point designToSurface(Point point) const;

private:
    Size frame_{1280, 768};
    Size surface_ = frame_;
    Size design_ = frame_;
};

}  // namespace engine
