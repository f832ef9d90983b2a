/*
 * Creates the particle effects for shots and feathers through one shared loader, which sets how
 * particles are positioned and how large the system is drawn.
 */
#include "Classes/Model/Towers/Effects/ParticleEffects.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {

namespace {

// The default scale is capped at 1: a `typeDevice()` of 2 gives 1, while 0.5 stays 0.5.
template <class System>
Ref<System> load(const std::string& name, float scale = std::min(typeDevice(), 1.0f)) {
    Ref<System> system = make<System>();
    if (!system->initWithFile("Effects/" + name)) return nullptr;
    system->setPositionType(ParticleSystem::PositionType::Relative);
    system->setScale(scale);
    return system;
}

}  // namespace

Ref<MeteorTrail> MeteorTrail::create() {
    return load<MeteorTrail>("MeteorTrail.plist");
}

Ref<CannonTowerSmoke> CannonTowerSmoke::createCannonTowerSmoke() {
    return load<CannonTowerSmoke>("CannonTowerSmoke.plist");
}

Ref<CannonTowerTail> CannonTowerTail::createCannonTowerTail() {
    // Passing the scale explicitly bypasses the cap, so 2 stays 2.
    return load<CannonTowerTail>("CannonBallTail.plist", typeDevice());
}

Ref<FeatherEffect> FeatherEffect::create() {
    return load<FeatherEffect>("FeatherEffect.plist");
}

Ref<FeatherPop> FeatherPop::create() {
    return load<FeatherPop>("FeatherPop.plist");
}

}  // namespace ombrelast
