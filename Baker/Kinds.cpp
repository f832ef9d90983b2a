/*
 * Builds the table that ties each kind of job to the function that bakes it.
 */
#include "Baker/Core/Job.h"
#include "Baker/Data/PropertyList.h"
#include "Baker/Data/TextTables.h"
#include "Baker/Fonts/FontJob.h"
#include "Baker/Maps/Maps.h"
#include "Baker/Sound/SoundJobs.h"
#include "Baker/Spriter/SpriterJob.h"
#include "Baker/Sprites/SpriteJobs.h"

namespace baker {

// Either of the first two strings in a row may be empty. The names in braces match directories
// under Baker. Two rows share bakeImages but carry numbers of their own, 6 and 4; a row without a
// closing number leaves that member at its default.
std::vector<JobKind> allJobKinds() {
    return {
        // Pictures
        {"", ".sheet.json", {"Sprites", "Graphics", "Data"}, bakeSheets, 4},
        {"", ".images.json", {"Sprites", "Graphics", "Data"}, bakeImages, 6},
        {"", ".image.svg", {"Sprites", "Graphics", "Data"}, bakeImages, 4},
        {"Fonts", ".font.json", {"Fonts", "Graphics", "Data"}, bakeFont, 3},

        // Data
        {"", ".plist.json", {"Data"}, bakePropertyList},
        {"Texts", "", {"Data"}, bakeTextTables},
        {"", ".spriter.json", {"Spriter", "Sprites", "Graphics", "Data"}, bakeSpriter},

        // Maps
        {"Maps", ".level.json", {"Maps", "Graphics", "Data"}, bakeLevel, 40},
        {"Maps", ".waves.json", {"Maps", "Data"}, bakeWaves},

        // Sound
        {"Sounds", ".score", {"Sound"}, bakeScore, 30},
        {"Sounds", ".sfx", {"Sound"}, bakeEffects, 15},
    };
}

}  // namespace baker
