// The commands that stand for the clock, the player's hands and the host.

#include <fstream>

#include "Classes/Prelude.h"
#include "Engine/Bridge/Json.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

constexpr int kDeepestInclusion = 16;

// Turns the surface point that a script gives into the design coordinates handed to the driver's
// touches. `tilt` takes its point unconverted, since that is a lean and not a place.
Point place(Line& line) {
    return View::shared().surfaceToDesign(line.point());
}

/// A command that does something at once and then runs a frame.
auto thenStep(std::function<void(Driver&, Line&)> act) {
    // The function moves into the closure, which outlives this call. It reads its arguments before
    // the frame runs, so a bad one fails with no time passed.
    return [act = std::move(act)](Driver& driver, Line& line) {
        act(driver, line);
        driver.step();
    };
}

const Command kWait("wait", [](Driver& driver, Line& line) { driver.run(line.seconds()); });
const Command kShot("shot", [](Driver& driver, Line& line) { driver.saveShot(line.rest()); });

/// Runs another script, named from this one's folder.
const Command kInclude("include", [](Driver& driver, Line& line) {
    // Static, so that nested inclusions share one count, raised on the way in and lowered once the
    // script has run. The seventeenth level fails, which stops a script that includes itself.
    static int depth = 0;
    const std::string name = line.rest();
    // No separator is put between the two, so folderOf must end its result with one.
    const std::string path = name.starts_with('/') ? name : folderOf(driver.scriptName()) + name;
    if (!isReadableFile(path)) failCommand("cannot read " + path);
    if (++depth > kDeepestInclusion) failCommand("scripts include each other without end");
    std::ifstream script(path);
    driver.runScript(script, path);
    --depth;
});

const Command kTap("tap", [](Driver& driver, Line& line) { driver.tap(place(line)); });

const Command kDrag("drag", [](Driver& driver, Line& line) {
    // Each place has its own statement, because the order in which function arguments are
    // evaluated is not fixed: `drag 10 20 30 40 0.5` must go from 10,20 to 30,40.
    const Point from = place(line);
    const Point to = place(line);
    driver.drag(from, to, line.seconds());
});

const Command kPinch("pinch", [](Driver& driver, Line& line) {
    const Point center = place(line);
    const float factor = line.number();
    if (factor <= 0) failCommand("the factor must be above 0");
    driver.pinch(center, factor);
});

/// The lean stays until the next `tilt`.
const Command kTilt("tilt", thenStep([](Driver& driver, Line& line) { driver.tilt().setLean(line.point()); }));

const Command kType("type", [](Driver& driver, Line& line) {
    // A frame follows each character, so `type Anna` takes four. Decoding first keeps a character
    // of several bytes whole.
    for (char32_t character : decodeUtf8(line.rest())) {
        Keyboard::shared().handleText(encodeUtf8({&character, 1}));
        driver.step();
    }
});
const Command kEnter("key enter", thenStep([](Driver&, Line&) { Keyboard::shared().handleText("\n"); }));
const Command kBackspace("key backspace", thenStep([](Driver&, Line&) { Keyboard::shared().handleBackspace(); }));
const Command kEscape("key escape", thenStep([](Driver&, Line&) { Keyboard::shared().handleDismissal(); }));

// No frame runs here, unlike `foreground`, which runs one after the switch.
const Command kBackground("background", [](Driver& driver, Line&) { driver.runner().setInBackground(true); });
const Command kForeground("foreground",
                          thenStep([](Driver& driver, Line&) { driver.runner().setInBackground(false); }));
const Command kLowMemory("low-memory", thenStep([](Driver& driver, Line&) { driver.runner().warnOfLowMemory(); }));

const Command kReply("reply", [](Driver& driver, Line& line) {
    const std::string name = line.word();
    // Without parameters a default Value fills the optional, so only text that does not parse
    // leaves it empty and fails below.
    const std::optional<Value> parameters = line.empty() ? Value() : parseJson(line.rest(), name);
    if (!parameters) failCommand("the parameters are not JSON");
    Bridge::shared().receiveJson(BridgeMessage{name, *parameters}.encode());
    driver.step();
});

// Which profile the player keeps when the host next asks about a conflict.
const Command kKeepLocal("keep local", [](Driver& driver, Line&) { driver.dialogs().answerOther = false; });
const Command kKeepCloud("keep cloud", [](Driver& driver, Line&) { driver.dialogs().answerOther = true; });

}  // namespace
}  // namespace ombrelast
