/*
 * Decides where each piece of a background goes and paints the pieces from back to front. The
 * constructor does all the placing in a fixed order: kits, areas to keep clear, parts set by hand,
 * groves, litter, and a final sort. Each stage avoids the footprints in taken_ and the areas in
 * keptClear_ that earlier ones left, so the order decides what still fits. Random numbers come
 * from the level's seed and a running count of draws, so an added draw changes the ones after it.
 */
#include "Baker/Maps/Scenery.h"

#include <algorithm>
#include <cmath>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

constexpr double kForeshortening = 0.62;  // of a footprint's depth against its width
constexpr double kLandmarkRoom = 30;      // parts with at least this much room are never hidden by a grove
constexpr int kTriesPerPlant = 30;

}  // namespace

Scenery::Scenery(const Level& level, const Waters& waters, const Ground& ground, const Json& theme, SvgLibrary& library)
    : level_(level), waters_(waters), ground_(ground) {
    // All kits are read before anything is placed, because part() searches parts_ and the pieces
    // keep pointers into it. When two kits share an id, the later one replaces the entry.
    for (const std::string& kit : split(theme.at("kits").string())) readKit(kit, library);

    keptClear_.push_back({level.ship + Point{0, 20}, {100, 50}});
    for (const Point spot : level.spots) keptClear_.push_back({spot, {44, 30}});
    for (const Shop& shop : level.shops) {
        keptClear_.push_back({shop.position, {62, 56}});
        keptClear_.push_back({shop.patrol.centre, shop.patrol.radii + Point{8, 8}, shop.patrol.degrees});
    }
    for (const Phrase& wall : level.walls) keptClear_.push_back({wall.point(), {66, 60}});
    for (const Phrase& prop : level.props) {
        for (const Point position : prop.points) keptClear_.push_back(roomOf(prop, position));
    }

    // Parts set by hand are placed without any test for room, lanes or kept areas; the level's
    // word is final. Only groves and litter have to give way.
    for (const Phrase& phrase : level.scenery) {
        const Part& placed = part(phrase.name(), phrase.where);
        const double scale = phrase.number("scale", 1);
        for (const Point position : phrase.points) {
            // Mirroring negates the x stretch alone. place() takes the footprint from the y
            // stretch, so its room stays positive.
            place(placed, position, {phrase.has("mirror") ? -scale : scale, scale}, phrase.number("turn", 0));
            if (placed.room < kLandmarkRoom) continue;
            // A landmark with room 30 and height 100 at scale 1 keeps an ellipse of radii 30 and
            // 50 clear, centred 40 above its foot. It reaches from 10 below the foot to 90 above
            // it.
            const Point radii = Point{placed.room, std::max(placed.height / 2, 16.0)} * scale;
            keptClear_.push_back({position + Point{0, placed.height * scale * 0.4}, radii});
        }
    }
    for (const Phrase& grove : level.groves) plant(grove);
    strew(theme.at("onTurf"), Ground::Surface::Turf);
    strew(theme.at("onSand"), Ground::Surface::Sand);
    strew(theme.at("onShore"), Ground::Surface::Shore);
    strew(theme.at("onWater"), Ground::Surface::Water);

    // Flat pieces come first, since false sorts before true, and so lie under all standing ones.
    // Within each group a larger y comes first, so that pieces lower on the map cover those behind
    // them. Equal keys keep the order of placing.
    std::ranges::stable_sort(pieces_, {},
                             [](const Piece& piece) { return std::pair(!piece.part->isFlat, -piece.position.y); });
}

void Scenery::paint(Canvas& canvas) const {
    for (const Piece& piece : pieces_) canvas.part(piece.part->reference, piece.position, piece.stretch, piece.degrees);
}

void Scenery::readKit(const std::string& name, SvgLibrary& library) {
    const std::string file = "Kit/Scenery/" + name;
    for (const Element& group : library.file(file + ".svg", level_.where).children) {
        // Groups without this attribute are not offered as parts, so naming one in a level or
        // theme throws.
        if (!group.find("data-room")) continue;
        parts_[group.get("id")] = {"/" + file + "#" + group.get("id"), group.number("data-room"),
                                   group.number("data-height"), group.find("data-flat") != nullptr};
    }
}

const Scenery::Part& Scenery::part(const std::string& name, const Location& wantedBy) const {
    const auto found = parts_.find(name);
    if (found == parts_.end()) throw Error(wantedBy, "the theme's kits have no scenery '" + name + "'");
    return found->second;
}

void Scenery::place(const Part& part, Point position, Point stretch, double degrees) {
    pieces_.push_back({&part, position, stretch, degrees});
    taken_.emplace_back(position, part.room * stretch.y);
}

bool Scenery::hasRoom(Point position, double room) const {
    return std::ranges::none_of(taken_, [&](const auto& other) {
        // Stretching the y distance makes footprints shallower than they are wide. Two parts with
        // room 10 must stand 20 apart side by side, but only 12.4 apart one behind the other.
        const Point apart = other.first - position;
        return length({apart.x, apart.y / kForeshortening}) < room + other.second;
    });
}

bool Scenery::fits(const Part& part, Point position, bool afloat) const {
    const Ground::Surface wanted = afloat ? Ground::Surface::Water : Ground::Surface::Turf;
    if (!isOnMap(position, -40) || !hasRoom(position, part.room)) return false;
    for (const double side : {-0.5, 0.5}) {
        if (ground_.surfaceAt(position + Point{part.room * side, 0}) != wanted) return false;
    }
    // The plant is tested at its foot, at half its height and near its top, so that a tall one
    // does not lean over a lane from clear ground. With room 20, each of these points must be at
    // least 66 from the middle of a route and 14 outside every kept area.
    for (const double share : {0.0, 0.5, 0.9}) {
        const Point at = position + Point{0, part.height * share};
        const auto hides = [&](const Ellipse& area) { return area.inset(at) > -part.room * 0.7; };
        if (waters_.offRoute(at) < 46 + part.room || std::ranges::any_of(keptClear_, hides)) return false;
    }
    return true;
}

void Scenery::plant(const Phrase& grove) {
    const std::vector<Ellipse> areas = grove.ellipses();
    if (grove.names.empty()) throw Error(grove.where, "a grove needs something to plant");
    const auto count = static_cast<std::size_t>(grove.number("count", 8));
    std::size_t planted = 0;
    // The limit on tries ends the search in a crowded grove, which then gets fewer plants than it
    // asked for. The tries take the areas in turn, so several ellipses share the count.
    for (std::size_t tries = 0; tries < count * kTriesPerPlant && planted < count; ++tries) {
        const Ellipse& area = areas[tries % areas.size()];
        const Point toRim = area.rim(random()) - area.centre;
        // The square root spreads the plants evenly over the area; without it they would crowd
        // around the centre. A draw of 0.25 lands halfway to the rim.
        const Point position = area.centre + toRim * std::sqrt(random());
        // A tall kind that finds no room gives way to the next one.
        const Part& plant = part(grove.names[(planted + tries / kTriesPerPlant) % grove.names.size()], grove.where);
        if (!fits(plant, position, grove.has("afloat"))) continue;
        const double scale = 0.82 + 0.3 * random();
        place(plant, position, {scale, scale});
        ++planted;
    }
}

void Scenery::strew(const Json& litter, Ground::Surface surface) {
    const Phrase phrase(litter, {"every"});
    // The lower limit also keeps a spacing of zero or less from looping for ever.
    const double spacing = std::max(8.0, phrase.number("every", 50));
    // Each square of the grid gets one candidate at a random point inside it, which avoids visible
    // rows. The test for names also guards the random index below against an empty list.
    for (double y = 0; y < kMapHeight && !phrase.names.empty(); y += spacing) {
        for (double x = 0; x < kMapWidth; x += spacing) {
            const Point position{x + spacing * random(), y + spacing * random()};
            const Part& item =
                part(phrase.names[static_cast<std::size_t>(random() * phrase.names.size())], phrase.where);
            const auto covers = [&](const Ellipse& area) { return area.inset(position) > 0; };
            // Flat litter may lie in a lane, while standing litter keeps 50 away from its middle.
            const bool blocksLane = !item.isFlat && waters_.offRoute(position) < 50;
            if (blocksLane || ground_.surfaceAt(position) != surface || !hasRoom(position, item.room)) continue;
            if (std::ranges::any_of(keptClear_, covers)) continue;
            const double scale = 0.75 + 0.35 * random();
            place(item, position, {scale, scale});
        }
    }
}

}  // namespace baker
