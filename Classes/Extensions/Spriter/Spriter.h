#pragma once

// Everything that a screen made of Spriter widgets needs.

#include "Classes/Extensions/Spriter/SpriterAnimBMFontLabel.h"
#include "Classes/Extensions/Spriter/SpriterAnimManual.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenu.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenuItemButton.h"
#include "Classes/Extensions/Spriter/SpriterAnimMenuItemToggle.h"
#include "Classes/Extensions/Spriter/SpriterSprite.h"
