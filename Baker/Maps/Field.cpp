/*
 * Samples a function on a fixed grid and answers questions about the shape where it is positive.
 * The constructor asks the function once for each node and does not keep it; reading between
 * nodes, tracing outlines and measuring distances use the stored numbers alone. A value of zero
 * counts as outside. Outlines and distances find the edge by the same interpolation between
 * neighbouring nodes.
 */
#include "Baker/Maps/Field.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace baker {
namespace {

constexpr double kCell = 4;
// (1024 + 320) / 4 + 1 gives 337 columns, since both ends have a node; in the same way there are
// 273 rows.
constexpr int kColumns = static_cast<int>((kMapWidth + 2 * Field::kMargin) / kCell) + 1;
constexpr int kRows = static_cast<int>((kMapHeight + 2 * Field::kMargin) / kCell) + 1;
constexpr int kNodes = kColumns * kRows;
constexpr std::size_t kSmallestRing = 14;  // crossed cell edges

Point placeOf(int node) {
    const int column = node % kColumns, row = node / kColumns;
    return {column * kCell - Field::kMargin, row * kCell - Field::kMargin};
}

bool isBorder(int node) {
    return node < kColumns || node >= kNodes - kColumns || node % kColumns == 0 || node % kColumns == kColumns - 1;
}

double mix(double a, double b, double share) {
    return a + (b - a) * share;
}

/// Where the value passes zero between two neighbouring nodes.
Point crossing(const std::vector<double>& values, int a, int b) {
    const double difference = values[a] - values[b];
    // Values 3 and -1 cross at 3/4 of the way. The clamp matters at the border, where a positive
    // node counts as outside and the quotient can leave the range from 0 to 1.
    const double share = difference == 0 ? 0.5 : std::clamp(values[a] / difference, 0.0, 1.0);
    return placeOf(a) + (placeOf(b) - placeOf(a)) * share;
}

}  // namespace

double blend(double a, double b, double radius) {
    // Equal values rise by a quarter of the radius, and the rise fades to nothing once they differ
    // by the whole radius, which must be above zero.
    const double overlap = std::max(radius - std::abs(a - b), 0.0);
    return std::max(a, b) + overlap * overlap / (4 * radius);
}

double hashed(std::uint32_t seed, int a, int b) {
    std::uint32_t bits =
        seed * 0x9e3779b1u + static_cast<std::uint32_t>(a) * 0x85ebca6bu + static_cast<std::uint32_t>(b) * 0xc2b2ae35u;
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du + 1;
    return (bits >> 8) / static_cast<double>(1 << 24);
}

Field::Field(const std::function<double(Point)>& valueAt) : values_(kNodes) {
    for (int node = 0; node < kNodes; ++node) values_[node] = valueAt(placeOf(node));
}

Field Field::noise(std::uint32_t seed, Point size) {
    return Field([&](Point point) {
        // Sheared, so that the lattice does not show as level and upright edges.
        const double x = (point.x + 0.4 * point.y) / size.x, y = (point.y - 0.2 * point.x) / size.y;
        const int left = static_cast<int>(std::floor(x)), bottom = static_cast<int>(std::floor(y));
        // The curve is flat at 0 and 1, so neighbouring lattice cells meet without a crease.
        const auto ease = [](double t) { return t * t * (3 - 2 * t); };
        const auto row = [&](int at) {
            return mix(hashed(seed, left, at), hashed(seed, left + 1, at), ease(x - left));
        };
        return 2 * mix(row(bottom), row(bottom + 1), ease(y - bottom)) - 1;
    });
}

double Field::operator()(Point point) const {
    // The limit of 335.999 keeps column + 1 on the grid. A point beyond the grid reads the value
    // at its rim.
    const double x = std::clamp((point.x + kMargin) / kCell, 0.0, kColumns - 1.001);
    const double y = std::clamp((point.y + kMargin) / kCell, 0.0, kRows - 1.001);
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const double* below = &values_[row * kColumns + column];
    const double* above = below + kColumns;
    return mix(mix(below[0], below[1], x - column), mix(above[0], above[1], x - column), y - row);
}

std::vector<Polyline> Field::outlines(double tolerance) const {
    // Marching squares. The border counts as outside, so every outline closes.
    using Edge = std::pair<int, int>;  // the node inside, then the node outside
    const auto inside = [&](int node) { return values_[node] > 0 && !isBorder(node); };
    std::map<Edge, Edge> next;
    for (int node = 0; node < kNodes - kColumns; ++node) {
        if (node % kColumns == kColumns - 1) continue;
        // Anticlockwise from the lower left, which puts the shape on the left of each link.
        const std::array corners{node, node + 1, node + kColumns + 1, node + kColumns};
        for (int from = 0; from < 4; ++from) {
            if (!inside(corners[from]) || inside(corners[(from + 1) % 4])) continue;
            // Goes on round the cell to the next inside corner, at the latest back to the starting
            // one. With only corners 0 and 2 inside, the link from edge 0-1 leads to edge 2-1, so
            // diagonal neighbours are joined.
            int to = from + 2;
            while (!inside(corners[to % 4])) ++to;
            next[{corners[from], corners[(from + 1) % 4]}] = {corners[to % 4], corners[(to - 1) % 4]};
        }
    }

    std::vector<Polyline> rings;
    while (!next.empty()) {
        Polyline ring;
        for (auto link = next.begin(); link != next.end();) {
            ring.push_back(crossing(values_, link->first.first, link->first.second));
            // Copied before the erase destroys it. The walk ends when it is back at the first
            // edge, which is gone by then.
            const Edge following = link->second;
            next.erase(link);
            link = next.find(following);
        }
        if (ring.size() < kSmallestRing) continue;
        ring = simplified(ring, tolerance);
        if (ring.size() >= 3) rings.push_back(std::move(ring));
    }
    return rings;
}

Field Field::distances() const {
    // Nodes beside the edge know their nearest point on it; two sweeps hand those points on to all the others.
    std::vector<Point> nearest(kNodes, Point{1e5, 1e5});
    const auto offer = [&](int node, Point candidate) {
        const Point offered = candidate - placeOf(node), known = nearest[node] - placeOf(node);
        if (dot(offered, offered) < dot(known, known)) nearest[node] = candidate;
    };
    for (int node = 0; node < kNodes; ++node) {
        if (isBorder(node)) continue;
        for (const int other : {node - 1, node + 1, node - kColumns, node + kColumns}) {
            if ((values_[node] > 0) != (values_[other] > 0)) offer(node, crossing(values_, node, other));
        }
    }
    for (const int direction : {1, -1, 1, -1}) {
        for (int node = direction > 0 ? 0 : kNodes - 1; node >= 0 && node < kNodes; node += direction) {
            // These steps reach the neighbours already passed in this direction. At a row's end a
            // step lands on the far side of the grid, but offer takes a point only if it is
            // nearer.
            for (const int step : {1, kColumns - 1, kColumns, kColumns + 1}) {
                const int other = node - step * direction;
                if (other >= 0 && other < kNodes) offer(node, nearest[other]);
            }
        }
    }

    Field result = *this;
    for (int node = 0; node < kNodes; ++node) {
        // Without any edge the starting points remain, and the distances are huge but keep their
        // sign.
        result.values_[node] = length(nearest[node] - placeOf(node)) * (values_[node] > 0 ? 1 : -1);
    }
    return result;
}

}  // namespace baker
