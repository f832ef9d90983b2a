/*
 * Collects SVG elements as text in the order of the calls, so that later ones paint over earlier
 * ones. Positions come in with y pointing up and are turned over on the way out. At the end the
 * gathered elements are wrapped in a root whose defaults they inherit.
 */
#include "Baker/Maps/Canvas.h"

#include <cmath>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

std::string coordinate(double value) {
    return formatNumber(std::round(value * 10) / 10);
}

std::string place(Point point) {
    // SVG counts y downwards, so a map height of 700 comes out as 68.
    return coordinate(point.x) + " " + coordinate(kMapHeight - point.y);
}

std::string pathData(const std::vector<Polyline>& lines, Point shift, const char* ending) {
    std::string data;
    for (const Polyline& line : lines) {
        // Comparing addresses finds the first point even if a later one has the same coordinates,
        // so the loop must go by reference.
        for (const Point& point : line) data += (&point == &line.front() ? "M" : "L") + place(point + shift);
        if (!line.empty()) data += ending;
    }
    return data;
}

}  // namespace

void Canvas::rings(const std::vector<Polyline>& rings, const std::string& style, Point shift) {
    body_ += "<path d='" + pathData(rings, shift, "z") + "'" + style + "/>";
}

void Canvas::lines(const std::vector<Polyline>& lines, const std::string& style) {
    body_ += "<path d='" + pathData(lines, {}, "") + "'" + style + "/>";
}

void Canvas::label(const std::string& text, Point position, const std::string& style) {
    body_ += "<text transform='translate(" + place(position) + ")' font-family='League Spartan' font-weight='bold' " +
             "font-size='12' text-anchor='middle' paint-order='stroke'" + style + ">" + escapeXml(text) + "</text>";
}

// SVG applies the transforms from right to left: stretch, then turn, then move. The angle changes
// sign because a positive one turns clockwise in SVG.
void Canvas::part(const std::string& reference, Point position, Point stretch, double degrees) {
    body_ += "<use href='" + reference + "' transform='translate(" + place(position) + ") rotate(" +
             formatNumber(-degrees) + ") scale(" + formatNumber(stretch.x) + " " + formatNumber(stretch.y) + ")'/>";
}

std::string Canvas::svg() const {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + formatNumber(kMapWidth) + " " +
           formatNumber(kMapHeight) + "' fill='none' stroke-linejoin='round' stroke-linecap='round'>" + body_ +
           "</svg>";
}

std::string filled(const std::string& colour, double opacity) {
    // The leading space matters, as the canvas puts a style straight after a closing quote.
    return " fill='" + colour + "' fill-opacity='" + formatNumber(opacity) + "'";
}

std::string stroked(const std::string& colour, double width, const std::string& dashes) {
    return " stroke='" + colour + "' stroke-width='" + formatNumber(width) + "'" +
           (dashes.empty() ? "" : " stroke-dasharray='" + dashes + "'");
}

}  // namespace baker
