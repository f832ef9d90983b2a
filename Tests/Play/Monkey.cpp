// `monkey S`: a player with no idea and quick hands.

#include "Classes/Prelude.h"
#include "Tests/Play/NamedNodes.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

using Phase = TouchDispatcher::Phase;

// Plays at random: each turn picks a whim by percentage, carries it out on the driver or the
// engine's singletons, then waits a little. Both the choices and the waits draw on the driver's
// generator through `below`, so adding, dropping or reordering a draw changes what a given seed
// plays.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver) {}

    void play(float seconds) {
        // Counted in frames from the present count, so whatever the script ran before takes
        // nothing from this play.
        const double end = driver_.frames() + std::round(seconds / Driver::kStepSeconds);
        while (driver_.frames() < end && problems().empty()) {
            act();
            // Mostly a breath, often none at all, which is how buttons get pressed twice.
            driver_.run(below(3) == 0 ? Driver::kStepSeconds : between(0, 0.4f));
        }
        // A whim may have left the device leaning, which would carry over into the script's next
        // commands.
        driver_.tilt().setLean({});
    }

private:
    void act() {
        // The percentages must add up to 100, or some rolls would do nothing. A roll of 70 loses
        // 42, then 25, and the 3 left over is below 10, so it drags.
        static constexpr std::pair<unsigned, void (Monkey::*)()> kPercentages[] = {
            {42, &Monkey::tapSomething}, {25, &Monkey::tapAnywhere},   {10, &Monkey::drag},
            {6, &Monkey::useTwoFingers}, {4, &Monkey::pinch},          {7, &Monkey::pressKey},
            {3, &Monkey::tilt},          {2, &Monkey::leaveAndReturn}, {1, &Monkey::runLowOnMemory}};
        unsigned roll = below(100);
        for (const auto& [percentage, whim] : kPercentages) {
            if (roll < percentage) return (this->*whim)();
            roll -= percentage;
        }
    }

    void tapSomething() { driver_.tap(something()); }
    void tapAnywhere() { driver_.tap(anywhere()); }

    void drag() {
        // Named one by one because the order in which function arguments are evaluated is
        // unspecified, and each of these draws. Braced lists, as in `anywhere`, do run left to
        // right.
        const Point from = something();
        const Point to = anywhere();
        driver_.drag(from, to, between(0, 0.6f));
    }

    /// A second finger taps while the first is down; the first is then lifted, or taken away by the system.
    void useTwoFingers() {
        const Point held = something();
        TouchDispatcher::shared().handle(Phase::Began, 1, held);
        tapSomething();
        driver_.run(between(0, 0.5f));
        TouchDispatcher::shared().handle(below(4) == 0 ? Phase::Cancelled : Phase::Ended, 1, held);
    }

    void pinch() {
        const Point center = anywhere();
        // Drawing the exponent gives scales from 0.5 to 2, with shrinking as likely as growing.
        driver_.pinch(center, std::exp2(between(-1, 1)));
    }

    void pressKey() {
        static constexpr const char* kKeys[] = {"type a", "type W",    "type é",        "type <&%s",
                                                "type ☠", "key enter", "key backspace", "key escape"};
        driver_.execute(kKeys[below(std::size(kKeys))]);
    }

    void tilt() { driver_.tilt().setLean({between(-Tilt::kFull, Tilt::kFull), between(-Tilt::kFull, Tilt::kFull)}); }

    void leaveAndReturn() {
        driver_.runner().setInBackground(true);
        driver_.runner().setInBackground(false);
    }

    void runLowOnMemory() { driver_.runner().warnOfLowMemory(); }

    Point something() {
        const std::vector<NamedNode> nodes = visibleNamedNodes();
        // The test for empty also keeps `below` from dividing by zero.
        return nodes.empty() ? anywhere() : nodes[below(nodes.size())].box.center();
    }
    Point anywhere() { return {between(0, winSize().width), between(0, winSize().height)}; }

    // The standard distributions differ between libraries, and a seed should mean one run everywhere.
    unsigned below(size_t count) { return static_cast<unsigned>(driver_.chance()() % count); }
    // With 10001 steps both ends can come up: a draw of 2500 between 0 and 0.4 gives 0.1.
    float between(float low, float high) { return std::lerp(low, high, static_cast<float>(below(10001)) / 10000); }

    Driver& driver_;
};

const Command kMonkey("monkey", [](Driver& driver, Line& line) { Monkey(driver).play(line.seconds()); });

}  // namespace
}  // namespace ombrelast
