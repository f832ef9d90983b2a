/*
 * Simulates and draws the particles of one emitter. initWithFile loads settings and picture,
 * onEnter schedules the updates, and an update moves the living, drops the expired and then emits;
 * draw turns what is there into quads and leaves the particles unchanged. A position is kept in
 * two parts: the emitter's place at birth, in the space given by toRestingSpace, and an offset in
 * the system's own units. Moving the emitter therefore leaves stored origins untouched, while its
 * scale and rotation act on the offsets at drawing time.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Files/File.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteFrameCache.h"

namespace engine {
namespace {

/// After the updates of priority 0, which move the emitters.
constexpr int kUpdatePriority = 1;
constexpr float kKeepStartSize = -1;

float pick(ParticleSettings::Spread spread) {
    return spread.variance == 0 ? spread.value : spread.value + spread.variance * randomSigned();
}

Color4F pickColor(const ParticleSettings::ColorSpread& spread) {
    // The variance can carry a channel beyond 0..1, hence the clamp.
    const auto channel = [&](int index) { return std::clamp(pick(spread[index]), 0.0f, 1.0f); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// Mixes the straight colours and multiplies by the mixed alpha afterwards. Full red that fades
// from alpha 1 to 0 has alpha 0.5 and red 0.5 halfway.
Color4B premultipliedMix(Color4F from, Color4F to, float t) {
    const float alpha = std::lerp(from.a, to.a, t);
    return toBytes({std::lerp(from.r, to.r, t) * alpha, std::lerp(from.g, to.g, t) * alpha,
                    std::lerp(from.b, to.b, t) * alpha, alpha});
}

// The first file that exists decides, whatever createWithFile returns for it. Loaded frames are
// asked when neither file exists.
Ref<SpriteFrame> findPicture(const std::string& name, const std::string& particlePath) {
    for (const std::string& file : {folderOf(particlePath) + name, name}) {
        if (FileSystem::shared().exists(file)) return SpriteFrame::createWithFile(file);
    }
    return SpriteFrameCache::shared().findSpriteFrame(name);
}

}  // namespace

Ref<ParticleSystem> ParticleSystem::create(const std::string& file) {
    Ref<ParticleSystem> system = make<ParticleSystem>();
    return system->initWithFile(file) ? system : nullptr;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    const std::optional<std::string> path = FileSystem::shared().require(file);
    if (!path) return false;
    std::optional<ParticleSettings> settings = ParticleSettings::read(loadPropertyList(*path));
    if (!settings) {
        reportProblem("Damaged particle file: %s", path->c_str());
        return false;
    }
    Ref<SpriteFrame> picture = findPicture(settings->textureFileName, *path);
    if (!picture) {
        reportProblem("Missing picture %s of the particle file %s", settings->textureFileName.c_str(), path->c_str());
        return false;
    }

    // Members change from here on, so a failed load leaves the system as it was.
    settings_ = std::move(*settings);
    picture_ = picture;
    // emit stays within maxParticles, so this one allocation is enough.
    particles_.reserve(settings_.maxParticles);
    resetSystem();
    return true;
}

void ParticleSystem::setPositionType(PositionType type) {
    // The old space has to be read before the type changes. An origin then passes through the
    // system's own space into the new one, so particles in flight do not jump.
    const Transform toLocal = toRestingSpace().inverted();
    positionType_ = type;
    const Transform change = toRestingSpace() * toLocal;
    for (Particle& particle : particles_) particle.origin = change.apply(particle.origin);
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    active_ = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate(kUpdatePriority);
}

void ParticleSystem::update(float dt) {
    // Expired particles go before the emission, so their room is free in the same update. New ones
    // are first moved in the next update.
    for (Particle& particle : particles_) move(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (active_) emit(dt);
    // Comes last, since leaving the parent may free this system.
    if (autoRemove_ && !active_ && particles_.empty()) removeFromParent();
}

Transform ParticleSystem::toRestingSpace() const {
    switch (positionType_) {
        case PositionType::Free: return nodeToWorldTransform();
        case PositionType::Relative: return nodeToParentTransform();
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::emit(float dt) {
    const float duration = settings_.duration;
    const bool ends = duration >= 0 && elapsed_ + dt >= duration;
    const float room = static_cast<float>(settings_.maxParticles - getParticleCount());
    // The last step counts just the time that remains. At 40 per second and steps of 0.02 seconds,
    // 0.8 is due and none is born; the next step has 1.6 due, bears one and carries 0.6 over.
    const float due = duration == 0 ? room : owed_ + settings_.emissionRate * (ends ? duration - elapsed_ : dt);
    elapsed_ += dt;
    active_ = !ends;

    // Rounding the last step keeps an exact count, such as 20 a second for half a second, from falling one short.
    const float count = std::min(ends ? std::round(due) : std::floor(due), room);
    // The fraction alone is carried over. Particles that found no room are not made up for later.
    owed_ = due - std::floor(due);
    const Point origin = toRestingSpace().apply(Point());
    for (int i = 0; i < static_cast<int>(count); ++i) particles_.push_back(newParticle(origin));
}

ParticleSystem::Particle ParticleSystem::newParticle(Point origin) const {
    Particle particle{};
    particle.origin = origin;
    particle.offset = {pick({0, settings_.positionVariance.x}), pick({0, settings_.positionVariance.y})};
    const Point direction = Point::forAngle(toRadians(pick(settings_.angle)));
    particle.velocity = direction * pick(settings_.speed);
    particle.radialAcceleration = pick(settings_.radialAcceleration);
    particle.tangentialAcceleration = pick(settings_.tangentialAcceleration);
    particle.lifespan = pick(settings_.lifespan);
    particle.startSize = std::max(pick(settings_.startSize), 0.0f);
    // The setting itself is compared, before any variance. The particle then keeps the start size
    // it drew, so it neither grows nor shrinks.
    particle.finishSize =
        settings_.finishSize.value == kKeepStartSize ? particle.startSize : std::max(pick(settings_.finishSize), 0.0f);
    particle.startRotation = pick(settings_.startRotation);
    particle.finishRotation = pick(settings_.finishRotation);
    particle.startColor = pickColor(settings_.startColor);
    particle.finishColor = pickColor(settings_.finishColor);
    return particle;
}

void ParticleSystem::move(Particle& particle, float dt) const {
    const Point outward = particle.offset.normalized();
    const Point acceleration = settings_.gravity + outward * particle.radialAcceleration +
                               outward.perpendicular() * particle.tangentialAcceleration;
    // The offset uses the velocity just changed: from rest, an acceleration of 100 and a dt of 0.1
    // give a velocity of 10 and an offset of 1.
    particle.velocity += acceleration * dt;
    particle.offset += particle.velocity * dt;
    particle.age += dt;
}

void ParticleSystem::draw(Renderer& renderer) {
    if (!renderer.isRasterising() || particles_.empty()) return;
    Texture& texture = *picture_->getTexture();
    const Rect& rect = picture_->getRect();
    const std::array<Point, 4> uvs = texture.cornersOf(rect, picture_->isRotated());
    const float aspect = rect.size.height / std::max(rect.size.width, 1.0f);
    const Transform toLocal = toRestingSpace().inverted();

    for (const Particle& particle : particles_) {
        // The variance can make a lifespan zero or negative. Such a particle stays listed until
        // the next update, and t cannot be computed for it.
        if (particle.lifespan <= 0) continue;
        const float t = particle.age / particle.lifespan;
        const Point center = toLocal.apply(particle.origin) + particle.offset;
        // Rotations are clockwise but angles grow counter-clockwise, hence the minus.
        const float turn = -toRadians(std::lerp(particle.startRotation, particle.finishRotation, t));
        // `right` and `up` reach from the centre to the edges: size 20 with a picture of 40 by 20
        // gives lengths of 10 and 5.
        const Point right = Point::forAngle(turn) * (std::lerp(particle.startSize, particle.finishSize, t) / 2);
        const Point up = right.perpendicular() * aspect;
        const Color4B color = premultipliedMix(particle.startColor, particle.finishColor, t);
        renderer.drawQuad(texture,
                          {{{center - right - up, uvs[0], color},
                            {center + right - up, uvs[1], color},
                            {center - right + up, uvs[2], color},
                            {center + right + up, uvs[3], color}}},
                          settings_.blend);
    }
}

}  // namespace engine
