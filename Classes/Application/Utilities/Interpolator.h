#pragma once

namespace ombrelast {

/// Named as the curves are in animation files.
enum class InterpolatorType {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseOutIn,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    ElasticOutIn,
    BounceIn,
    BounceOut,
    BounceInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
};

/// Eases an animated value between two keys. `ElasticOut` swings up to twice the distance and `ElasticOutIn` is
/// linear, so animations avoid both.
class Interpolator {
public:
    Interpolator() = default;
    /// The rates shape the four `Ease` curves, and the period `ElasticIn` and `ElasticInOut`. No curve uses `rate`.
    explicit Interpolator(InterpolatorType type, double rate = 0, double inRate = 0, double outRate = 0,
                          double period = 0)
        : type_(type), rate_(rate), inRate_(inRate), outRate_(outRate), period_(period) {}

    /// The short forms, as the easing entries of animation files name their parameters. What is not given is 0.
    static Interpolator initWithTypeAndRateAndInrateAndOutrateAndPeriod(InterpolatorType type, double rate,
                                                                        double inRate, double outRate, double period) {
        return Interpolator(type, rate, inRate, outRate, period);
    }
    static Interpolator initWithTypeAndPeriod(InterpolatorType type, double period) {
        return Interpolator(type, 0, 0, 0, period);
    }
    static Interpolator initWithTypeAndInrateAndOutrate(InterpolatorType type, double inRate, double outRate) {
        return Interpolator(type, 0, inRate, outRate);
    }
    static Interpolator initWithTypeAndInrate(InterpolatorType type, double inRate) {
        return Interpolator(type, 0, inRate);
    }
    static Interpolator initWithTypeAndRate(InterpolatorType type, double rate) { return Interpolator(type, rate); }

    /// `t` runs from 0 at the first key to 1 at the second.
    double interpolate(double from, double to, double t) const;

    InterpolatorType getType() const { return type_; }
    double getRate() const { return rate_; }

    static double easeIn(double t, double rate);
    static double easeOut(double t, double rate);
    static double easeInOut(double t, double inRate, double outRate);
    static double easeOutIn(double t, double inRate, double outRate);
    /// A period of 0 stands for 0.45, here and in `elasticInOut`.
    static double elasticIn(double t, double period);
    static double elasticOut(double t);
    static double elasticInOut(double t, double period);
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    static double exponentialIn(double t);
    static double exponentialOut(double t);
    static double exponentialInOut(double t);

private:
    double curve(double t) const;

    InterpolatorType type_ = InterpolatorType::Linear;
    double rate_ = 0;
    double inRate_ = 0;
    double outRate_ = 0;
    double period_ = 0;
};

}  // namespace ombrelast
