#pragma once

#include <optional>
#include <string>

#include "Engine/Render/Vertex.h"

namespace engine {

class Value;

/// What a particle file describes. The file is a property list with the keys named below; a missing one reads as 0.
/// Distances are in the system's own units, times in seconds, angles in degrees.
struct ParticleSettings {
    static constexpr int kMaxParticles = 10000;

    /// Each particle draws its own number from value - variance .. value + variance.
    struct Spread {
        float value = 0;
        float variance = 0;
    };
    using ColorSpread = std::array<Spread, 4>;

    /// Nothing when the list has no picture, no particles or too many, or a number that is not finite.
    static std::optional<ParticleSettings> read(const Value& list);

    /// "textureFileName": a picture beside the file or on the search paths, or else the name of a loaded sprite frame.
    std::string textureFileName;
    /// "blendFuncSource" and "blendFuncDestination", as GL numbers: 770 and 1 glow; 1 and 771, the default, paint.
    BlendFunc blend;

    /// "maxParticles": how many live at once.
    int maxParticles = 0;
    /// "emissionRate", per second; when missing, maxParticles / particleLifespan. A burst has a high rate and a short
    /// duration.
    float emissionRate = 0;
    /// "duration" of the emission; -1 is for ever, and 0 sends all particles out at once.
    float duration = 0;
    /// "particleLifespan", "particleLifespanVariance".
    Spread lifespan;

    /// "sourcePositionVariancex", "sourcePositionVariancey": half the size of the box in which particles are born.
    Point positionVariance;
    /// "angle", "angleVariance": the direction of flight, counter-clockwise from the right.
    Spread angle;
    /// "speed", "speedVariance".
    Spread speed;
    /// "gravityx", "gravityy".
    Point gravity;
    /// "radialAcceleration", "radialAccelVariance": away from where the emitter was.
    Spread radialAcceleration;
    /// "tangentialAcceleration", "tangentialAccelVariance": counter-clockwise around it.
    Spread tangentialAcceleration;

    /// "startParticleSize", "startParticleSizeVariance": the width; the height follows the picture's aspect.
    Spread startSize;
    /// "finishParticleSize", "finishParticleSizeVariance"; -1 keeps the start size.
    Spread finishSize;
    /// "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance": clockwise.
    Spread startRotation;
    Spread finishRotation;
    /// "startColorRed", "startColorVarianceRed", and so on for Green, Blue and Alpha, 0..1.
    ColorSpread startColor;
    /// "finishColorRed", "finishColorVarianceRed", and so on.
    ColorSpread finishColor;
};

}  // namespace engine
