/*
 * Reads a particle description from a property list and accepts or refuses it as a whole. Most
 * numbers go through a NumberReader, which builds keys from a stem and a suffix and notes a bad
 * entry without stopping, so its verdict is asked for once, after the last read. The particle
 * count and the blend factors are taken directly from the list, and the count has its own range
 * check at the end.
 */
#include "Engine/Render/ParticleSettings.h"

#include <cmath>

#include "Engine/Core/Value.h"

namespace engine {
namespace {

/// Far beyond anything on a screen, and small enough for a particle's sums to stay finite.
constexpr float kLargestNumber = 1e7f;

/// Reads numbers, and remembers whether all were sound.
class NumberReader {
public:
    explicit NumberReader(const Value& list) : list_(list) {}

    bool allSound() const { return sound_; }

    float number(const std::string& key) {
        // A missing entry is accepted, while one that is neither null nor text spoils the result.
        // NaN fails as well, because comparing it gives false. Once false, sound_ stays false.
        const Value& entry = list_[key];
        const float value = entry.asFloat();
        sound_ = sound_ && (entry.isNull() || entry.isText()) && std::abs(value) <= kLargestNumber;
        return value;
    }
    Point point(const std::string& key) { return {number(key + "x"), number(key + "y")}; }
    ParticleSettings::Spread spread(const std::string& key, const std::string& varianceKey) {
        return {number(key), number(varianceKey)};
    }
    ParticleSettings::Spread spread(const std::string& key) { return spread(key, key + "Variance"); }
    // The variance goes into the middle of these keys: "startColor" leads to "startColorRed" and
    // "startColorVarianceRed".
    ParticleSettings::ColorSpread color(const std::string& key) {
        const auto channel = [&](const char* name) { return spread(key + name, key + "Variance" + name); };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

private:
    const Value& list_;
    bool sound_ = true;
};

BlendFactor factorFromGl(const Value& number, BlendFactor fallback) {
    // Tested first, since 0 is a valid factor and a missing number must not pass for it.
    if (number.isNull()) return fallback;
    switch (number.asInt()) {
        case 0: return BlendFactor::Zero;
        case 1: return BlendFactor::One;
        case 768: return BlendFactor::SrcColor;
        case 769: return BlendFactor::OneMinusSrcColor;
        case 770: return BlendFactor::SrcAlpha;
        case 771: return BlendFactor::OneMinusSrcAlpha;
        case 774: return BlendFactor::DstColor;
        case 775: return BlendFactor::OneMinusDstColor;
        default: return fallback;
    }
}

BlendFunc readBlend(const Value& list) {
    BlendFunc blend{factorFromGl(list["blendFuncSource"], kBlendNormal.source),
                    factorFromGl(list["blendFuncDestination"], kBlendNormal.destination)};
    // Particles are premultiplied, so their alpha has been applied once already.
    if (blend.source == BlendFactor::SrcAlpha) blend.source = BlendFactor::One;
    return blend;
}

}  // namespace

std::optional<ParticleSettings> ParticleSettings::read(const Value& list) {
    NumberReader reader(list);
    ParticleSettings settings;
    settings.textureFileName = list["textureFileName"].asString();
    settings.blend = readBlend(list);
    settings.maxParticles = list["maxParticles"].asInt();
    settings.duration = reader.number("duration");
    settings.lifespan = reader.spread("particleLifespan");
    settings.emissionRate = reader.number("emissionRate");
    // Derives the rate that keeps the system full: 100 particles living 2 seconds need 50 per
    // second. With a lifespan of 0 there is nothing to divide by, and the rate stays as read.
    if (settings.emissionRate <= 0 && settings.lifespan.value > 0) {
        settings.emissionRate = static_cast<float>(settings.maxParticles) / settings.lifespan.value;
    }

    settings.positionVariance = reader.point("sourcePositionVariance");
    settings.angle = reader.spread("angle");
    settings.speed = reader.spread("speed");
    settings.gravity = reader.point("gravity");
    // The variance keys of the two accelerations are shortened, so they are spelled out here.
    settings.radialAcceleration = reader.spread("radialAcceleration", "radialAccelVariance");
    settings.tangentialAcceleration = reader.spread("tangentialAcceleration", "tangentialAccelVariance");

    settings.startSize = reader.spread("startParticleSize");
    settings.finishSize = reader.spread("finishParticleSize");
    settings.startRotation = reader.spread("rotationStart");
    settings.finishRotation = reader.spread("rotationEnd");
    settings.startColor = reader.color("startColor");
    settings.finishColor = reader.color("finishColor");

    const bool countSound = settings.maxParticles > 0 && settings.maxParticles <= kMaxParticles;
    // The derived rate has not passed through the reader, and dividing by a tiny lifespan can
    // overflow to infinity.
    const bool rateSound = settings.emissionRate >= 0 && std::isfinite(settings.emissionRate);
    if (!reader.allSound() || !countSound || !rateSound || settings.textureFileName.empty()) return std::nullopt;
    return settings;
}

}  // namespace engine
