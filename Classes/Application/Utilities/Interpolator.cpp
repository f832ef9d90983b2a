/*
 * Maps a progress t, normally 0 to 1, onto an easing curve and blends two values by the result.
 * interpolate calls curve, which picks the formula by type and hands it the rates or the period it
 * needs. Most of the two-way curves squeeze one shape into each half of t. Progress is not
 * clamped, and some curves leave the range 0 to 1 on their way.
 */
#include "Classes/Application/Utilities/Interpolator.h"

#include <cmath>
#include <numbers>

namespace ombrelast {
namespace {

// Pi rounded to single precision, though held in a double; elasticIn and sineInOut depend on this
// value, which differs slightly from the one in kTwoPi.
constexpr double kSinglePi = std::numbers::pi_v<float>;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2;

constexpr double kDefaultPeriod = 0.45f;
constexpr double kElasticOutPeriod = 0.7f;
constexpr double kOvershoot = 1.70158f;
constexpr double kOvershootBothWays = 2.594909429550171;

// Animations are tuned to these in single precision.
double power(double base, double exponent) {
    return std::pow(static_cast<float>(base), static_cast<float>(exponent));
}
double sine(double radians) {
    return std::sin(static_cast<float>(radians));
}
double cosine(double radians) {
    return std::cos(static_cast<float>(radians));
}

double swing(double time, double period, double turn = kTwoPi) {
    // The shift by a quarter period makes the wave -1 at time 0. The period must not be 0.
    return sine((time - period / 4) * turn / period);
}

double pullBack(double t, double overshoot) {
    // Negative until t passes overshoot / (overshoot + 1), about 0.63 for 1.70158, then rises to 1
    // at t = 1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

double Interpolator::interpolate(double from, double to, double t) const {
    // The result may lie outside the two ends: BackIn at t = 0.5 gives about -0.088, so going from
    // 0 to 100 yields about -8.8.
    return from == to ? from : from + (to - from) * static_cast<float>(curve(t));
}

double Interpolator::curve(double t) const {
    using enum InterpolatorType;
    switch (type_) {
        case EaseIn: return easeIn(t, inRate_);
        case EaseOut: return easeOut(t, outRate_);
        case EaseInOut: return easeInOut(t, inRate_, outRate_);
        case EaseOutIn: return easeOutIn(t, inRate_, outRate_);
        case ElasticIn: return elasticIn(t, period_);
        // Takes no period: this curve swings with the fixed kElasticOutPeriod.
        case ElasticOut: return elasticOut(t);
        case ElasticInOut: return elasticInOut(t, period_);
        case BounceIn: return bounceIn(t);
        case BounceOut: return bounceOut(t);
        case BounceInOut: return bounceInOut(t);
        case SineIn: return sineIn(t);
        case SineOut: return sineOut(t);
        case SineInOut: return sineInOut(t);
        case BackIn: return backIn(t);
        case BackOut: return backOut(t);
        case BackInOut: return backInOut(t);
        case ExponentialIn: return exponentialIn(t);
        case ExponentialOut: return exponentialOut(t);
        case ExponentialInOut: return exponentialInOut(t);
        default: return t;
    }
}

double Interpolator::easeIn(double t, double rate) {
    return power(t, rate);
}

double Interpolator::easeOut(double t, double rate) {
    // The reciprocal makes the same rate bend the other way: with rate 2, t = 0.25 gives 0.5,
    // where easeIn gives 0.0625. The rate must not be 0.
    return power(t, 1 / rate);
}

double Interpolator::easeInOut(double t, double inRate, double outRate) {
    // Both halves reach 0.5 in the middle whatever the rates, so the curve has no jump there.
    return t < 0.5 ? 0.5 * power(2 * t, inRate) : 1 - 0.5 * power(2 - 2 * t, outRate);
}

double Interpolator::easeOutIn(double t, double inRate, double outRate) {
    // Reciprocal rates turn each half's bend around, and outRate now shapes the first half.
    // Neither rate may be 0.
    return easeInOut(t, 1 / outRate, 1 / inRate);
}

double Interpolator::elasticIn(double t, double period) {
    // The ends are returned exactly, since at t = 0 the formula can leave a remainder of up to
    // 1/1024.
    if (t == 0 || t == 1) return t;
    // A period of 0 stands for the default, and must be replaced before swing divides by it.
    if (period == 0) period = kDefaultPeriod;
    return -power(2, 10 * (t - 1)) * swing(t - 1, period, 2 * kSinglePi);
}

double Interpolator::elasticOut(double t) {
    if (t == 0 || t == 1) return t;
    return 1 - power(2, 10 * (t - 1)) * swing(t - 1, kElasticOutPeriod);
}

double Interpolator::elasticInOut(double t, double period) {
    if (t == 0 || t == 1) return t;
    if (period == 0) period = kDefaultPeriod;
    const double fromMiddle = 2 * t - 1;
    const double wave = 0.5 * power(2, -10 * std::abs(fromMiddle)) * swing(fromMiddle, period);
    // At the middle the wave is -0.5, so both branches meet at 0.5.
    return fromMiddle < 0 ? -wave : wave + 1;
}

double Interpolator::bounceIn(double t) {
    // The same curve run backwards and upside down, so the small bounces come first.
    return 1 - bounceOut(1 - t);
}

double Interpolator::bounceOut(double t) {
    // Four parabolas of equal steepness, each with its own lowest point. They join at height 1: at
    // t = 4/11 the first gives 7.5625 * 16/121 = 1, and the second gives 0.25 + 0.75. Changing one
    // boundary or middle alone would make the motion jump.
    const auto arc = [t](double middle, double lowest) { return 7.5625 * (t - middle) * (t - middle) + lowest; };
    if (t < 4.0 / 11) return arc(0, 0);
    if (t < 8.0 / 11) return arc(6.0f / 11, 0.75);
    if (t < 10.0 / 11) return arc(9.0f / 11, 0.9375);
    return arc(21.0f / 22, 0.984375);
}

double Interpolator::bounceInOut(double t) {
    return t < 0.5 ? 0.5 * bounceIn(2 * t) : 0.5 * bounceOut(2 * t - 1) + 0.5;
}

double Interpolator::sineIn(double t) {
    return 1 - cosine(t * kHalfPi);
}

double Interpolator::sineOut(double t) {
    return sine(t * kHalfPi);
}

double Interpolator::sineInOut(double t) {
    return -0.5 * (cosine(kSinglePi * t) - 1);
}

double Interpolator::backIn(double t) {
    return pullBack(t, kOvershoot);
}

double Interpolator::backOut(double t) {
    return 1 - pullBack(1 - t, kOvershoot);
}

double Interpolator::backInOut(double t) {
    return t < 0.5 ? 0.5 * pullBack(2 * t, kOvershootBothWays) : 1 - 0.5 * pullBack(2 - 2 * t, kOvershootBothWays);
}

double Interpolator::exponentialIn(double t) {
    // 2 to the power -10 is about 0.00098, so subtracting 0.001 starts the curve close to 0; at t
    // = 1 it gives 0.999.
    return t == 0 ? 0 : power(2, 10 * (t - 1)) - 0.001;
}

double Interpolator::exponentialOut(double t) {
    // The end is set apart because the formula gives only about 0.99902 there.
    return t == 1 ? 1 : 1 - power(2, -10 * t);
}

double Interpolator::exponentialInOut(double t) {
    const double fromMiddle = 2 * t - 1;
    // The halves meet at 0.5. The ends are close but not exact: about 0.0005 at t = 0 and 0.9995
    // at t = 1.
    return fromMiddle < 0 ? 0.5 * power(2, 10 * fromMiddle) : 0.5 * (2 - power(2, -10 * fromMiddle));
}

}  // namespace ombrelast
