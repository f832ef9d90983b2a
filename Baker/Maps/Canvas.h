#pragma once

#include <string>
#include <vector>

#include "Baker/Maps/Geometry.h"

namespace baker {

/// An SVG picture of the map in the making. It takes map coordinates; a `style` is a run of SVG attributes.
class Canvas {
public:
    void rings(const std::vector<Polyline>& rings, const std::string& style, Point shift = {});
    void lines(const std::vector<Polyline>& lines, const std::string& style);
    void label(const std::string& text, Point position, const std::string& style);
    /// `stretch` is negative in x for a mirrored part; `degrees` turn it anticlockwise.
    void part(const std::string& reference, Point position, Point stretch, double degrees);

    std::string svg() const;

private:
    std::string body_;
};

std::string filled(const std::string& colour, double opacity = 1);
/// `dashes` as in SVG; "0 9" gives a row of dots.
std::string stroked(const std::string& colour, double width, const std::string& dashes = {});

}  // namespace baker
