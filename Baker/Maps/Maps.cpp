/*
 * Bakes a level and its waves in two separate jobs. A level is read, gets its waters and is
 * checked before its property list and pictures are written. The wave job reads the same level
 * again, because spawns are written with its lane numbers.
 */
#include "Baker/Maps/Maps.h"

#include "Baker/Core/Text.h"
#include "Baker/Data/PropertyList.h"
#include "Baker/Maps/LevelFile.h"
#include "Baker/Maps/LevelRules.h"
#include "Baker/Maps/Plan.h"
#include "Baker/Maps/Scenery.h"

namespace baker {
namespace {

constexpr int kPreviewWidth = 640;  // in the largest display class
constexpr int kPreviewHeight = 480;

Level readLevel(Job& job, const std::string& name) {
    return Level::read(job.readJson("Maps/" + name + ".level.json"), name);
}

// The ground is painted before the scenery, which therefore lies on top of it. The canvas holds
// colours as variables, and the theme's values are put in when its SVG text is parsed.
Image backgroundOf(Job& job, const Level& level, const Waters& waters, SvgLibrary& library) {
    const Json themes = job.readJson("Maps/themes.json");
    const Json* theme = themes.find(level.theme);
    if (!theme) throw Error(level.where, "there is no theme '" + level.theme + "'");
    Variables colours;
    for (const Json& colour : theme->at("colours").members()) colours[colour.key] = colour.string();

    Canvas canvas;
    const Ground ground(level, waters, theme->at("beach").number());
    ground.paint(canvas);
    Scenery(level, waters, ground, *theme, library).paint(canvas);
    return library.fromText(canvas.svg(), job.source(), colours).render(kDisplayClasses.back().scale);
}

}  // namespace

void bakeLevel(Job& job) {
    const Level level = readLevel(job, stemOf(job.source()));
    const Waters waters(level);
    checkLevel(job, level, waters);
    const std::string stem = "Maps/" + level.name;
    job.write(stem + ".plist", toPropertyListXml(levelFile(level, waters)));

    SvgLibrary library(job);
    const Image background = backgroundOf(job, level, waters, library);
    writeForAllClasses(job, stem + "_background", background);
    writeForAllClasses(job, stem + "_preview", background.resized(kPreviewWidth, kPreviewHeight));

    // Brings the background to one pixel per map unit, so that the plan, rendered at scale 1,
    // lines up with it.
    Image plan = background.resized(static_cast<int>(kMapWidth), static_cast<int>(kMapHeight));
    plan.draw(library.fromText(planOf(level, waters).svg(), job.source()).render(1), 0, 0);
    job.write("Maps/Plans/" + level.name + ".png", plan.toPng());
}

// The level is found by the stem of the wave source, so both sources must share a name.
void bakeWaves(Job& job) {
    const Level level = readLevel(job, stemOf(job.source()));
    const Json script = waveScript(job.readJson(job.source()), level);
    job.write("Plists/Waves/" + level.name + "_waves.plist", toPropertyListXml(script));
}

}  // namespace baker
