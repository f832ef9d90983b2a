#pragma once

// The numbered states of units, and the names of the events that they post.

namespace ombrelast {

enum class EnemyStatus { Stopped = 0, FollowingPath = 1, Teleporting = 2, Dead = 3 };

/// `Left` shows the right-facing animations mirrored. A unit has `None` until it first turns.
enum class SpriteOrientation { None = 0, Front = 1, Back = 2, Left = 3, Right = 4 };

enum class EnemyType { Water = 0, Flying = 1 };
inline constexpr int kEnemyTypeCount = 2;

// Notifications; the object is the unit.
inline constexpr const char* kEnemyDiedNotification = "ENEMY_DIED";
inline constexpr const char* kEnemyAttackMothershipNotification = "ENEMY_ATTACK_MOTHERSHIP";
inline constexpr const char* kEnemyPolymorphNotification = "ENEMY_POLYMORPH";

}  // namespace ombrelast
