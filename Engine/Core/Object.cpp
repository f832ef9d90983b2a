#include "Engine/Core/Object.h"
