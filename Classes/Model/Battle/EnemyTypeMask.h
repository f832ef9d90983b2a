#pragma once

#include "Classes/Model/Enemies/EnemyTypes.h"

namespace ombrelast {

/// Which types of unit a query or a trigger takes. The default is all of them.
struct EnemyTypeMask {
    bool surface = true;
    bool flying = true;

    static constexpr EnemyTypeMask all() { return {true, true}; }
    static constexpr EnemyTypeMask none() { return {false, false}; }
    static constexpr EnemyTypeMask surfaceOnly() { return {true, false}; }
    static constexpr EnemyTypeMask flyingOnly() { return {false, true}; }

    constexpr bool contains(EnemyType type) const { return type == EnemyType::Flying ? flying : surface; }
    constexpr bool operator==(const EnemyTypeMask&) const = default;
};

}  // namespace ombrelast
