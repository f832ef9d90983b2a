#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// An area that lies on the water, in one of two shapes: the disc that shows a tower's range, clear in the middle and
/// outlined; or the band of the sector that the rotating cannon covers, which fades towards the ship.
/// New colours and widths show once the shape or the opacity is next set.
class EllipticalAreaNode : public DrawNode {
public:
    /// A circle on the ground is seen as an ellipse this much lower than it is wide.
    static constexpr double kGroundSquash = 0.7;

    /// A range disc, whose outline stays invisible until it is given an opacity.
    static Ref<EllipticalAreaNode> createAreaNodeWithSize(float radius);
    /// For an arc band: follow it with `setCenter`.
    static Ref<EllipticalAreaNode> createWithVertexCount(int count);
    void initWithVertexCount(int count);

    void setUpRangeNode(Point centre, float radiusX, float radiusY);
    float getRadiusForRangeNode() const { return radius_; }
    void setRadiusForRangeNode(float radius);
    /// An action that takes the disc's radius from one value to another.
    Ref<Action> radiusTween(float duration, float from, float to);

    /// The band between two ellipses, `arc` degrees wide, pointing `rotation` degrees clockwise from up.
    void setCenter(Point centre, float outerX, float outerY, float innerX, float innerY, float arc, float rotation);
    bool isFullCircle() const { return fullCircle_; }

    Color4F getColour() const { return fill_; }
    void setColour(Color4F colour);
    float getBorderWidth() const { return borderWidth_; }
    void setBorderWidth(float width) { borderWidth_ = width; }
    Color4F getBorderColour() const { return border_; }
    void setBorderColour(Color4F colour) { border_ = colour; }
    void setOpacity(int opacity) override;

    void redraw();
    void draw(Renderer& renderer) override;

private:
    /// How a corner of the polygon is pushed out to give the edges their width.
    struct Extrusion {
        Point offset;
        Point normal;  // of the edge that starts here
    };

    std::vector<Extrusion> extrude() const;
    void addFill(const std::vector<Extrusion>& extrusions, float inset);
    void addOutline(const std::vector<Extrusion>& extrusions, Color4B colour);
    void addFringe(const std::vector<Extrusion>& extrusions);
    void addEdge(const EdgeVertex& inner0, const EdgeVertex& inner1, const EdgeVertex& outer0,
                 const EdgeVertex& outer1);

    /// A disc: the centre, then the rim with its first point repeated. A band: the outer arc, then the inner one back.
    std::vector<Point> polygon_;
    int vertexCount_ = 0;
    int outerCount_ = 0;  // steps of the outer arc; for a disc, more than it has vertices
    bool fullCircle_ = false;
    bool needsRedraw_ = false;
    Color4F fill_{1, 1, 1, 1};
    float baseFillAlpha_ = 1;
    Color4F border_{1, 1, 1, 1};
    float borderWidth_ = 1;
    float radius_ = 0;
};

}  // namespace ombrelast
