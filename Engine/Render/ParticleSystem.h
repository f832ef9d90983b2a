#pragma once

#include <string>
#include <vector>

#include "Engine/Render/ParticleSettings.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// An emitter of small pictures, described by a particle file (see `ParticleSettings`). It emits from its position
/// as soon as it is on stage. Its scale and rotation apply to the whole effect.
class ParticleSystem : public Node {
public:
    /// What the particles in flight do when the emitter moves.
    enum class PositionType {
        Free = 0,      ///< they stay where they are in the window
        Relative = 1,  ///< they stay where they are in the emitter's parent
        Grouped = 2,   ///< they move along
    };

    /// Null, reported, when the file or its picture is missing or damaged.
    static Ref<ParticleSystem> create(const std::string& file);
    bool initWithFile(const std::string& file);

    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type);
    /// When set, the system leaves its parent once it has stopped emitting and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    /// Emits no more; the particles in flight live on.
    void stopSystem() { active_ = false; }
    /// Drops every particle and emits from the beginning.
    void resetSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const ParticleSettings& getSettings() const { return settings_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        /// Where the emitter was at its birth, in the space that the position type names.
        Point origin;
        /// From there, in the system's units.
        Point offset;
        Point velocity;
        float radialAcceleration;
        float tangentialAcceleration;
        float age;
        float lifespan;
        float startSize, finishSize;
        float startRotation, finishRotation;
        Color4F startColor, finishColor;
    };

    /// From the system's own space to the one in which particles stay put.
    Transform toRestingSpace() const;
    void emit(float dt);
    Particle newParticle(Point origin) const;
    void move(Particle& particle, float dt) const;

    ParticleSettings settings_;
    Ref<SpriteFrame> picture_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    float owed_ = 0;  // the fraction of a particle that is due
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
