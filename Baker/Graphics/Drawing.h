#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Baker/Core/Xml.h"
#include "Baker/Graphics/Image.h"

namespace baker {

struct Point {
    double x = 0, y = 0;
};

struct Box {
    Point centre() const { return {x + width / 2, y + height / 2}; }

    double x = 0, y = 0, width = 0, height = 0;
};

/// How one group of a drawing departs from rest in one frame.
struct Pose {
    std::string transform;       // an SVG transform list, in the group's own coordinates
    std::string outerTransform;  // the same in its parent's coordinates
    double opacity = 1;
    int shown = 0;  // above 0 shows a hidden group, below 0 hides it
    bool submerged = false;
    double waterline = 0;  // a submerged group is cut off below this y
};
using Poses = std::map<const Element*, Pose>;

/// A self-contained SVG picture: its shared parts copied in and its variables filled. SvgLibrary makes them.
class Drawing {
public:
    Drawing(Element root, const std::vector<Element>& definitions, Box view, Point size);

    /// In drawing units.
    Point size() const { return size_; }
    const Element& root() const { return root_; }

    /// The groups that a selector such as "mate/oar,flag" names, in document order.
    std::vector<const Element*> select(std::string_view selector) const;
    /// The box around a group at rest, in its own coordinates or else in its parent's.
    Box measure(const Element& group, bool inParent = false) const;

    /// Widens the canvas by `margin` units on every side.
    void pad(double margin);
    /// Gives the canvas a new size; the picture is fitted into its middle.
    void resize(Point size) { size_ = size; }

    /// Makes the canvas just hold the picture at rest.
    void fitCanvas();

    /// `scale` is in pixels to a unit.
    Image render(double scale, const Poses& poses = {}, bool mirrored = false) const;

private:
    void shrinkWideTexts(Element& element);
    std::string document(const std::string& rootAttributes, const std::string& body) const;

    Element root_;
    std::string definitions_;
    Box view_;
    Point size_;
};

/// The groups below `root` that `selector` names.
std::vector<const Element*> selectGroups(const Element& root, std::string_view selector);

}  // namespace baker
