// INCOMPLETE
#pragma once

#include "Classes/Model/Props/ObjectMapDestructible.h"

namespace ombrelast {

class NorthWallDestructible : public ObjectMapDestructible {};
class SouthWallDestructible : public ObjectMapDestructible {};

}  // namespace ombrelast
