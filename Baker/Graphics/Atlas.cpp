/*
 * Packs pictures into one texture and reports where each one lies. Equal pictures are stored once
 * and share a place. The distinct ones are sorted by height, laid out at several widths, and the
 * layout of least area is copied into the texture. The resulting places follow the order of the
 * pictures passed in, not the sorted one.
 */
#include "Baker/Graphics/Atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace baker {
namespace {

// Filled with copies of the picture's edge pixels, so that smooth sampling at an edge does not
// pick up a neighbour.
constexpr int kBorder = 1;

struct Layout {
    std::vector<PixelRect> places;
    int width = 0;
    int height = 0;
};

/// Drops each picture where the skyline of those before it is lowest.
Layout layOut(const std::vector<const Image*>& pictures, int width) {
    Layout layout;
    // The first free row of each column. The width must be at least that of the widest picture
    // with its border, or no position is found.
    std::vector<int> skyline(width);
    for (const Image* picture : pictures) {
        const int across = picture->width() + 2 * kBorder;
        int bestX = 0, bestY = -1;
        for (int x = 0; x + across <= width; ++x) {
            // On level ground, one column further left is never worse.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            // A picture rests on the highest column under it: over 5 5 3 3 3, one two wide goes to
            // x 2, at row 3.
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + across);
            if (bestY < 0 || y < bestY) bestX = x, bestY = y;
        }
        const int bottom = bestY + picture->height() + 2 * kBorder;
        std::fill_n(skyline.begin() + bestX, across, bottom);
        layout.places.push_back({bestX + kBorder, bestY + kBorder, picture->width(), picture->height()});
        layout.width = std::max(layout.width, bestX + across);
        layout.height = std::max(layout.height, bottom);
    }
    return layout;
}

Layout smallestLayout(const std::vector<const Image*>& pictures, const Location& where) {
    double area = 0;
    int widest = 1;
    for (const Image* picture : pictures) {
        area += (picture->width() + 2.0 * kBorder) * (picture->height() + 2 * kBorder);
        widest = std::max(widest, picture->width() + 2 * kBorder);
    }
    std::optional<Layout> best;
    // Widths run from that of a square to twice it, 100 to 200 for an area of 10000.
    for (const double stretch : {1.0, 1.15, 1.4, 2.0}) {
        // Also keeps the bounds of the clamp below in order.
        if (widest > Atlas::kLargestSide) break;
        Layout layout =
            layOut(pictures, std::clamp(static_cast<int>(std::sqrt(area) * stretch), widest, Atlas::kLargestSide));
        if (layout.height > Atlas::kLargestSide) continue;
        if (!best || layout.width * layout.height < best->width * best->height) best = std::move(layout);
    }
    if (!best) throw Error(where, "the frames do not fit in a texture of 4096 x 4096 pixels");
    return *best;
}

void copyWithBorder(const Image& picture, const PixelRect& place, Image& texture) {
    // Without pixels there is no edge to repeat, and the clamps would have an upper bound below
    // zero.
    if (picture.pixels().empty()) return;
    for (int y = -kBorder; y < place.height + kBorder; ++y) {
        for (int x = -kBorder; x < place.width + kBorder; ++x) {
            texture.at(place.x + x, place.y + y) =
                picture.at(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
        }
    }
}

}  // namespace

Atlas::Atlas(const std::vector<Image>& pictures, const Location& where) {
    std::vector<const Image*> distinct;
    const auto indexOf = [&](const Image& picture) -> std::size_t {
        return std::ranges::find_if(distinct, [&](const Image* other) { return *other == picture; }) - distinct.begin();
    };
    for (const Image& picture : pictures) {
        if (indexOf(picture) == distinct.size()) distinct.push_back(&picture);
    }
    // Tall pictures first keep the skyline flatter; a stable sort keeps the input order among
    // equal heights.
    std::ranges::stable_sort(distinct, std::greater(), &Image::height);

    const Layout layout = smallestLayout(distinct, where);
    // Rows of 16-bit pixels stay aligned to four bytes when the width is even.
    texture = Image(std::max(2, layout.width + layout.width % 2), std::max(1, layout.height));
    for (std::size_t i = 0; i < distinct.size(); ++i) copyWithBorder(*distinct[i], layout.places[i], texture);
    // Looked up again because the sort moved the pictures, and `layout.places` follows the sorted
    // order.
    for (const Image& picture : pictures) places.push_back(layout.places[indexOf(picture)]);
}

}  // namespace baker
