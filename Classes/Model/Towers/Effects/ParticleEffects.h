#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

// The particle systems that trail shots and chickens. Their particles stay where they are on the map. Each `create`
// answers null when its file cannot be loaded.

class MeteorTrail : public ParticleSystem {
public:
    static Ref<MeteorTrail> create();
};

class CannonTowerSmoke : public ParticleSystem {
public:
    static Ref<CannonTowerSmoke> createCannonTowerSmoke();
};

/// The sparks behind a grenade.
class CannonTowerTail : public ParticleSystem {
public:
    static Ref<CannonTowerTail> createCannonTowerTail();
};

class FeatherEffect : public ParticleSystem {
public:
    static Ref<FeatherEffect> create();
};

class FeatherPop : public ParticleSystem {
public:
    static Ref<FeatherPop> create();
};

}  // namespace ombrelast
