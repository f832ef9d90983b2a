#pragma once

// The game's headers start here: the whole engine, usable without its namespace.

#include "Engine/Engine.h"

namespace ombrelast {
using namespace engine;
}
