#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class HeroPlane;

/// The HUD's button that selects the hero. The plane is handed the parts that it keeps up to date: its level, its
/// level bar, its highlight and, where only its kills count, how many are still to come. The HUD's sheet and the
/// heroes' thumbnails must be loaded.
Ref<MenuItem> createHeroButton(HeroPlane& plane);

}  // namespace ombrelast
