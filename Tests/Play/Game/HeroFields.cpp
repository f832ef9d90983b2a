// The fields of the level's hero plane.

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/HeroPlane/HeroPlane.h"
#include "Tests/Play/Game/RunningLevel.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

constexpr const char* kStates[] = {"ready", "running", "strafing"};
constexpr const char* kHeadings[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "none"};

/// A field that has a meaning only while a level has its plane.
Field heroField(const char* name, std::function<FieldValue(const HeroPlane&)> read) {
    return {name, [read](Driver&) {
                const auto& planes = GameLogic::sharedLogic().getHeroPlanes();
                return runningLevel() && !planes.empty() ? read(*planes.front()) : FieldValue();
            }};
}

const Field kFields[] = {
    heroField("hero", [](const HeroPlane& plane) { return kStates[static_cast<int>(plane.getHeroPlaneState())]; }),
    heroField("heroLevel", [](const HeroPlane& plane) { return plane.getLevel() + 1; }),
    heroField("heroHeading",
              [](const HeroPlane& plane) { return kHeadings[static_cast<int>(plane.getLastDirectionAnimated())]; }),
};

}  // namespace
}  // namespace ombrelast
