#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;

/// A drop of blood that flies from a drained unit to the witch doctor.
class HPDrainEffect : public ColorNode {
public:
    /// Of the drops, and of the empty node that each leaves on its victim.
    static constexpr int kTag = 134250807;

    /// Puts a whole string of drops on the battle's object layer.
    static void addDrops(Enemy& victim, Enemy& drainer);
    /// `index` is the drop's place in the string, from 0.
    bool initEnemy(Enemy& victim, Enemy& drainer, int index);
};

}  // namespace ombrelast
