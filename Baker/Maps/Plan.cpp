/*
 * Draws a level's plan on a single canvas, working from the grid through the deep areas and routes
 * to the single things that stand on the map. Areas go through mark, which draws a tinted outline
 * and hands its text to label, so every text shares one style.
 */
#include "Baker/Maps/Plan.h"

#include "Baker/Core/Text.h"

namespace baker {
namespace {

constexpr double kGridStep = 100;

void label(Canvas& canvas, const std::string& text, Point position) {
    canvas.label(text, position, filled("#fff") + stroked("#000", 2.5));
}

void mark(Canvas& canvas, const Ellipse& area, const std::string& colour, const std::string& text) {
    canvas.rings({area.outline(24)}, filled(colour, 0.3) + stroked(colour, 1.5));
    label(canvas, text, area.centre - Point{0, 3});
}

void drawGrid(Canvas& canvas) {
    std::vector<Polyline> lines;
    // One loop serves both directions and runs to the map's width. On a map wider than it is high,
    // the last horizontal lines therefore fall outside it.
    for (double at = kGridStep; at < kMapWidth; at += kGridStep) {
        lines.push_back({{at, 0}, {at, kMapHeight}});
        lines.push_back({{0, at}, {kMapWidth, at}});
        label(canvas, formatNumber(at), {at, 3});
        label(canvas, formatNumber(at), {13, at});
    }
    canvas.lines(lines, stroked("#000", 0.5) + " opacity='.5'");
}

}  // namespace

Canvas planOf(const Level& level, const Waters& waters) {
    Canvas canvas;
    drawGrid(canvas);
    canvas.rings(waters.deepAreas, stroked("#00c", 0.8, "4 4"));
    for (const Route& route : level.routes) {
        canvas.lines(route.lanes, stroked(route.isSky ? "#fff" : "#d00", 1.2));
        // The index counts points, not distance: a middle line of 60 points has its name at point
        // 10. The line must hold at least one point.
        label(canvas, route.name, route.middle[route.middle.size() / 6]);
    }
    if (level.loot) canvas.lines(level.loot->lanes, stroked("#fc0", 1.5, "6 4"));
    for (const Phrase& current : level.currents) mark(canvas, current.ellipses().front(), "#0ff", "current");
    mark(canvas, {level.ship + Point{0, 60}, {85, 75}}, "#853", "ship");
    for (const Point spot : level.spots) {
        mark(canvas, {spot, {36, 24}}, "#f60", formatNumber(spot.x) + "," + formatNumber(spot.y));
    }
    for (const Shop& shop : level.shops) {
        mark(canvas, {shop.position, {56, 50}}, "#a0f", shop.kind);
        canvas.lines({shop.walk()}, stroked("#a0f", 1.5));
    }
    // A wall must have exactly one point and one name, or the accessors throw. A prop may list
    // several points and gets a mark at each.
    for (const Phrase& wall : level.walls) mark(canvas, {wall.point(), {55, 45}}, "#444", wall.name());
    for (const Phrase& prop : level.props) {
        for (const Point position : prop.points) mark(canvas, roomOf(prop, position), "#f0f", prop.name());
    }
    return canvas;
}

}  // namespace baker
