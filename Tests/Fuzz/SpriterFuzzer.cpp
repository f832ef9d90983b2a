// The input is a few Spriter files, parted by lines of "====" and named "0", "1" and so on. The widget of file 0 is
// loaded, played, drawn and touched.

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Spriter/Spriter.h"
#include "Classes/Extensions/Spriter/SpriterParser.h"
#include "Tests/Fuzz/Harness.h"

namespace ombrelast::fuzzing {
namespace {

// These limits bound the time that one input can take: further files are not written and further
// animations are not played.
constexpr std::size_t kMostFiles = 6;
constexpr std::size_t kMostAnimations = 3;
constexpr float kStepSeconds = 0.3f;

/// What the seeds name, from the seeds of the other fuzzers.
bool provideContent() {
    const auto copy = [](const std::string& seed, const std::string& name) {
        // Without the seed, value() throws and the run ends at its first input.
        writeDataFile(name, readFile(OMBRELAST_SEEDS_DIR + seed).value());
    };
    providePicture();
    copy("Pictures/sheet.plist", "sheet-hd.plist");
    copy("Pictures/particles.plist", "particles.plist");
    copy("Font/small.fnt", Fonts::body());
    // A second picture, beside the body font instead of at the top of the data folder.
    return Image(32, 32).savePng(Utils::configPath(folderOf(Fonts::body()) + "picture.png"));
}

void play(SpriterAnim& widget, const std::string& animation) {
    using Phase = TouchDispatcher::Phase;
    widget.runAnimation(animation, 2);
    // A frame comes before each phase and another after the last, so one animation runs for 4 *
    // 0.3 = 1.2 seconds. The touch is ended here and does not reach into the next animation.
    for (const Phase phase : {Phase::Began, Phase::Moved, Phase::Ended}) {
        runFrame(kStepSeconds);
        TouchDispatcher::shared().handle(phase, 0, {10, 10});
    }
    runFrame(kStepSeconds);
    if (auto* gauge = as<SpriterAnimManual>(&widget)) gauge->setPercentage(0.5f);
}

}  // namespace

void testInput(std::string_view input) {
    static const bool provided = provideContent();
    require(provided, "the content can be written");
    // The line breaks belong to the separator, so file 0 does not end in one.
    const std::vector<std::string_view> files = split(input, "\n====\n");
    for (std::size_t number = 0; number < kMostFiles; ++number) {
        if (number < files.size()) {
            writeDataFile(std::to_string(number), files[number]);
        } else {
            // A longer input may have left this file behind. With it, the same input could give
            // another result than when run alone.
            removeFile(Utils::configPath(std::to_string(number)));
        }
    }

    const Ref<SpriterAnim> widget = SpriterParser::create()->createSpriterFromSCMLX(Utils::configPath("0"), nullptr);
    if (!widget) return;
    widget->load();
    show(*widget);
    std::size_t played = 0;
    for (const auto& [name, animation] : widget->getanimations()) {
        if (played++ < kMostAnimations) play(*widget, name);
    }
}

}  // namespace ombrelast::fuzzing
