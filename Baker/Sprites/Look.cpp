/*
 * Parses a look such as "outline #f00 3" into a kind, a colour and an amount, and applies it to an
 * image in place. Greying, mixing and fading change one pixel at a time through recolour, while
 * shrinking and outlining redraw the image on a canvas of the same size. Pixels are packed as
 * alpha, red, green and blue from the top byte down, with the colours already multiplied by alpha.
 */
#include "Baker/Sprites/Look.h"

#include <algorithm>
#include <cmath>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

constexpr double kPressedSize = 0.95;

/// Premultiplied, each from 0 to 255.
struct Channels {
    double red, green, blue, alpha;
};

// A premultiplied colour cannot exceed its alpha, so a red of 200 with an alpha of 128 is cut to
// 128.
std::uint32_t pack(const Channels& c) {
    const double alpha = std::clamp(c.alpha, 0.0, 255.0);
    const auto byte = [&](double value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, alpha)));
    };
    return byte(alpha) << 24 | byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

template <typename Change>
void recolour(Image& image, Change change) {
    for (std::uint32_t& pixel : image.pixels()) {
        const auto channel = [&](int shift) { return static_cast<double>(pixel >> shift & 0xFF); };
        // An empty pixel stays empty: without alpha there is nothing to colour.
        if (pixel != 0) pixel = pack(change(Channels{channel(16), channel(8), channel(0), channel(24)}));
    }
}

void mix(Image& image, const Colour& colour, double amount) {
    // The target colour is multiplied by the pixel's alpha to match: red 100 at alpha 200, mixed
    // 0.3 towards white, moves towards 200 and becomes 130.
    recolour(image, [&](const Channels& c) {
        return Channels{std::lerp(c.red, colour.red * c.alpha, amount),
                        std::lerp(c.green, colour.green * c.alpha, amount),
                        std::lerp(c.blue, colour.blue * c.alpha, amount), c.alpha};
    });
}

void shrink(Image& image, double factor) {
    // Insets are whole pixels, equal on opposite sides, so the picture stays centred: at 0.95, a
    // width of 200 leaves 5 on each side and 190 between.
    const int insetX = static_cast<int>(std::lround(image.width() * (1 - factor) / 2)),
              insetY = static_cast<int>(std::lround(image.height() * (1 - factor) / 2));
    Image smaller(image.width(), image.height());
    smaller.draw(image.resized(image.width() - 2 * insetX, image.height() - 2 * insetY), insetX, insetY);
    image = std::move(smaller);
}

void outline(Image& image, const Colour& colour, double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<float> cover(image.pixels().size());
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full strength up to the radius, then fading out over one pixel. For a radius of 2,
            // the offset 1, 2 is 2.24 away and weighs 0.76, while 2, 2 weighs 0.17.
            const float weight = std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0);
            for (int y = std::max(0, -dy); weight > 0 && y < std::min(image.height(), image.height() - dy); ++y) {
                for (int x = std::max(0, -dx); x < std::min(image.width(), image.width() - dx); ++x) {
                    float& alpha = cover[y * image.width() + x];
                    alpha = std::max(alpha, weight * (image.at(x + dx, y + dy) >> 24));
                }
            }
        }
    }
    Image result(image.width(), image.height());
    std::ranges::transform(cover, result.pixels().begin(), [&](double alpha) {
        return pack({colour.red * alpha, colour.green * alpha, colour.blue * alpha, alpha});
    });
    result.draw(image, 0, 0);
    image = std::move(result);
}

}  // namespace

Look::Look(std::string_view text, const Location& where) {
    static const struct {
        std::string_view name;
        Kind kind;
        Colour colour;
        double amount;
    } kLooks[] = {
        {"grey", Kind::Grey, {}, 1},
        {"dark", Kind::Mix, {}, 0.3},
        {"bright", Kind::Mix, {1, 1, 1}, 0.3},
        {"tint", Kind::Mix, {1, 0, 0}, 0.5},
        {"pressed", Kind::Pressed, {}, 0.2},
        {"fade", Kind::Fade, {}, 0.5},
        {"outline", Kind::Outline, {1, 1, 1}, 2},
    };
    const auto words = split(text);
    const auto* look = std::ranges::find_if(kLooks, [&](const auto& known) { return known.name == words.at(0); });
    if (look == std::end(kLooks)) throw Error(where, "unknown look '" + words[0] + "'");
    kind_ = look->kind;
    colour_ = look->colour;
    amount_ = look->amount;
    // A look keeps its own colour and amount unless the words after its name replace them, in
    // either order.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].starts_with('#')) {
            colour_ = Colour::parse(words[i], where);
        } else {
            amount_ = parseNumber(words[i], where);
        }
    }
}

void Look::apply(Image& image, double scale) const {
    switch (kind_) {
        case Kind::Grey:
            return recolour(image, [&](const Channels& c) {
                const double grey = 0.3 * c.red + 0.59 * c.green + 0.11 * c.blue;
                return Channels{std::lerp(c.red, grey, amount_), std::lerp(c.green, grey, amount_),
                                std::lerp(c.blue, grey, amount_), c.alpha};
            });
        case Kind::Fade:
            return recolour(image, [&](const Channels& c) {
                return Channels{c.red * amount_, c.green * amount_, c.blue * amount_, c.alpha * amount_};
            });
        // Falls through so that the smaller picture is also mixed with the look's colour.
        case Kind::Pressed: shrink(image, kPressedSize); [[fallthrough]];
        case Kind::Mix: return mix(image, colour_, amount_);
        // Only here is the amount a length, which grows with the scale; elsewhere it is a ratio.
        case Kind::Outline: return outline(image, colour_, amount_ * scale);
    }
}

}  // namespace baker
