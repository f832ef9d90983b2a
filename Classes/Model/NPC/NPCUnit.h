// INCOMPLETE
#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

class Tower;

class NPCUnit : public Enemy {
public:
    Tower* getDetailsTower() const;
};

}  // namespace ombrelast
