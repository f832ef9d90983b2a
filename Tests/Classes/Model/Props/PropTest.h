#pragma once

#include "Classes/Model/Props/VisualProp.h"
#include "Tests/Support/LevelTest.h"

namespace ombrelast {

/// A real level, and what its props have played and reported.
class PropTest : public LevelTest {
protected:
    /// The level's first prop of that class, named without "VisualProp".
    static VisualProp& prop(const std::string& name) {
        for (const Ref<VisualProp>& each : logic().getVisualProps()) {
            if (each->getClassName() == name + "VisualProp") return *each;
        }
        throw std::runtime_error("the level has no " + name);
    }

    static void tapProp(const std::string& name, float thenWait = 0) {
        const Rect box = prop(name).boundingBox();
        tapMap(box.origin + box.size.at(0.5f, 0.5f));
        step(thenWait);
    }

    /// Whether the game or its host played it.
    int heard(const std::string& sound) const { return timesPlayed(sound) + countSent("playEffectOne", "path", sound); }
    int achievementsReported() const { return static_cast<int>(sent("incrementAchievement").size()); }

    int countSent(const std::string& message, const char* key, const std::string& ending) const {
        return static_cast<int>(std::ranges::count_if(
            sent(message), [&](const Value& parameters) { return parameters[key].asString().ends_with(ending); }));
    }
};

}  // namespace ombrelast
