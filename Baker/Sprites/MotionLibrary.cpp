/*
 * Holds the table of named motions and the arithmetic behind them. A caller looks up a type by
 * name, passes a time and amounts to its displace function if it has one, and applies the
 * resulting Displacement to a pose as an SVG transform string. The displace functions depend on
 * nothing but their arguments and jitter is a fixed hash, so equal input gives equal frames.
 */
#include "Baker/Sprites/MotionLibrary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

using Amounts = const double*;
using D = Displacement;

double wave(double t) {
    return std::sin(2 * std::numbers::pi * t);
}

double quarterAhead(double t) {
    return wave(t + 0.25);
}

Point uniform(double factor) {
    return {factor, factor};
}

D flutter(double t, Amounts a) {
    // With the default 10, the width is 0.9 at t = 0 and full at 0.5, while the skew peaks in
    // between, at 0.25.
    return {.scale = {1 - a[0] / 100 * (1 + quarterAhead(t)) / 2, 1}, .skew = {0, a[0] * wave(t)}};
}

D flicker(double t, Amounts a) {
    // The offsets 1 and 2 give width, height and opacity different seeds, so they do not vary in
    // step.
    return {.scale = {1 + a[0] / 5 * jitter(t + 1), 1 + a[0] / 2.5 * jitter(t + 2)},
            .opacity = 1 - a[0] * (1 + jitter(t)) / 2};
}

D drift(double t, Amounts a) {
    // Opacity rises from 0.3 to full at t = 0.14 and falls from 0.5 on to 0 at the end, which
    // masks the jump back to the start.
    return {.move = {a[0] * t, a[1] * t},
            .scale = uniform(std::lerp(1.0, a[2], t)),
            .opacity = std::min({1.0, 0.3 + t * 5, (1 - t) * 2})};
}

D recoil(double t, Amounts a) {
    constexpr double kPeak = 0.2;
    // The kick is out after a fifth of the time and returns ever more slowly: at t = 0.6 a quarter
    // of it remains.
    const double kick = t < kPeak ? t / kPeak : std::pow((1 - t) / (1 - kPeak), 2);
    return {.move = {a[0] * kick, a[1] * kick}};
}

D sink(double t, Amounts a) {
    // At t = 0 the pose is not marked as submerged. Since rise runs this backwards, it drops the
    // mark on reaching t = 1.
    return {.move = {0, a[0] * t * (0.35 + 0.65 * t)}, .turn = a[1] * t * (2 - t), .submerged = t > 0};
}

D pop(double t, Amounts a) {
    constexpr double kPeak = 0.6;
    const double rising = t / kPeak;
    return {.scale =
                uniform(t < kPeak ? a[0] * rising * (2 - rising) : std::lerp(a[0], 1.0, (t - kPeak) / (1 - kPeak)))};
}

std::string pair(Point point) {
    return "(" + formatNumber(point.x) + " " + formatNumber(point.y) + ")";
}

}  // namespace

double jitter(double seed) {
    // The + 1 keeps seed 0 from hashing to 0, which would give -1. Seeds are rounded to
    // thousandths, so closer ones can coincide.
    auto bits = static_cast<std::uint32_t>(std::lround(seed * 1000) + 1) * 0x9E3779B1u;
    bits = (bits ^ bits >> 15) * 0x85EBCA6Bu;
    return (bits ^ bits >> 13) % 2001 / 1000.0 - 1;
}

void Displacement::applyTo(Pose& pose, Point pivot) const {
    // A transform that flattens the group is invalid and would be ignored.
    constexpr double kSmallestScale = 0.01;
    // Zero opacity stands in for the flattened transform, as for pop at t = 0, where the scale is
    // 0. Signs are ignored, so a mirroring scale passes.
    pose.opacity *= std::min(std::abs(scale.x), std::abs(scale.y)) < kSmallestScale ? 0 : std::clamp(opacity, 0.0, 1.0);
    // SVG applies the list from right to left: the pivot goes to the origin, scale, skews and
    // rotation act there, and it returns with the move added. A motion appended later therefore
    // acts inside this one, so the order of motions matters.
    pose.transform += "translate" + pair({pivot.x + move.x, pivot.y + move.y}) + " rotate(" + formatNumber(turn) +
                      ") skewX(" + formatNumber(skew.x) + ") skewY(" + formatNumber(skew.y) + ") scale" + pair(scale) +
                      " translate" + pair({-pivot.x, -pivot.y}) + " ";
    if (submerged) {
        pose.submerged = true;
        pose.waterline = pivot.y;
    }
}

const MotionType* MotionType::named(std::string_view name) {
    using enum Form;
    // clang-format off
    static const MotionType kTypes[] = {
        {"rock", Loop, "center", {4}, [](double t, Amounts a) { return D{.turn = a[0] * wave(t)}; }},
        {"bob", Loop, "", {2, 0}, [](double t, Amounts a) { return D{.move = {a[1] * quarterAhead(t), -a[0] * wave(t)}}; }},
        {"sway", Loop, "bottom", {5}, [](double t, Amounts a) { return D{.skew = {-a[0] * wave(t), 0}}; }},
        {"flutter", Loop, "right", {10}, flutter},
        {"pulse", Loop, "center", {0.08, NAN}, [](double t, Amounts a) {
            // NaN marks an omitted second amount, since 0 is a meaningful one: pulse 0.2 scales
            // both axes, pulse 0.2 0 the width alone.
            return D{.scale = {1 + a[0] * wave(t), 1 + (std::isnan(a[1]) ? a[0] : a[1]) * wave(t)}}; }},
        {"squash", Loop, "bottom", {0.1}, [](double t, Amounts a) {
            return D{.scale = {1 + a[0] * wave(t), 1 - a[0] * wave(t)}}; }},
        {"spin", Loop, "center", {360}, [](double t, Amounts a) { return D{.turn = a[0] * t}; }},
        {"flicker", Loop, "bottom", {0.4}, flicker},
        {"shake", Loop, "", {2}, [](double t, Amounts a) { return D{.move = {a[0] * jitter(t), a[0] * jitter(t + 1)}}; }},
        {"drift", Loop, "center", {0, -16, 1.5}, drift},
        {"flip", Flip},

        {"recoil", Once, "", {-6, 0}, recoil},
        {"sink", Once, "bottom", {40, 20}, sink},
        {"rise", Once, "bottom", {40, 0}, [](double t, Amounts a) { return sink(1 - t, a); }},
        {"burst", Burst, "center", {30, 90, 0}},
        {"pop", Once, "center", {1.2}, pop},
        {"fade", Once, "", {}, [](double t, Amounts) { return D{.opacity = 1 - t}; }},
        {"appear", Once, "", {}, [](double t, Amounts) { return D{.opacity = t}; }},
        {"show", Show},
        {"hide", Hide},

        {"move", Keyframes, "", {}, [](double, Amounts a) { return D{.move = {a[0], a[1]}}; }},
        {"rotate", Keyframes, "center", {}, [](double, Amounts a) { return D{.turn = a[0]}; }},
        {"scale", Keyframes, "center", {}, [](double, Amounts a) { return D{.scale = {a[0], a[1]}}; }},
        {"skew", Keyframes, "center", {}, [](double, Amounts a) { return D{.skew = {a[0], a[1]}}; }},
        {"opacity", Keyframes, "", {}, [](double, Amounts a) { return D{.opacity = a[0]}; }},
    };
    // clang-format on
    const auto* found = std::ranges::find(kTypes, name, &MotionType::name);
    // The table is static, so the pointer that a Motion keeps stays valid.
    return found == std::end(kTypes) ? nullptr : found;
}

}  // namespace baker
