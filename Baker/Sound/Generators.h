#pragma once

#include "Baker/Sound/Signal.h"

// The raw materials of effects. Levels are arbitrary: a layer is brought to a known loudness afterwards.
namespace baker::sound {

enum class Wave { Sine, Triangle, Saw };
enum class Material { Wood, Metal };

/// One sample at `phase` (0 to 1), which advances by `step` each sample.
double waveSample(Wave wave, double phase, double step);

Signal makeTone(double seconds, Wave wave, const Curve& hertz);
/// Weighted to the low end, as wind, surf and blasts are.
Signal makeNoise(double seconds, Dice& dice);
Signal makeCrackle(double seconds, const Curve& perSecond, Dice& dice);
/// Rising chirps scattered around the pitch.
Signal makeBubbles(double seconds, const Curve& hertz, const Curve& perSecond, Dice& dice);
/// A struck object, which has died away by the end.
Signal makeStrike(double seconds, Material material, double hertz, Dice& dice);

}  // namespace baker::sound
