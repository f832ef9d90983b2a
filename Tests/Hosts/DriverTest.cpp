/*
 * Plays short scripts through a driver that runs SmallApplication, then checks what reached the
 * application, what was printed or which error came out. Each test calls start once, which also
 * plays the first frame. After that, run can be called repeatedly on the same driver, and each
 * script goes on from the state the last one left.
 */
#include "Tests/Play/Driver.h"

#include <sstream>

#include "Engine/Bridge/Json.h"
#include "Tests/Hosts/SmallApplication.h"
#include "Tests/Support/EngineTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The line break in the name shows that list prints it as a space and that tap-on finds the node
// by that printed form.
class Buoy : public Node {
public:
    Buoy(Point position, int z) {
        setContentSize({100, 40});
        setPosition(position);
        setZOrder(z);
    }
    std::string debugName() const override { return "red\nbuoy"; }
};

class DriverTest : public EngineTest {
protected:
    /// The window is half the design size.
    void start(bool takesShots = false) {
        driver_.emplace(Driver::Settings{{640, 384}, 1, "", takesShots}, out_);
        driver_->launch(application_);
    }

    /// Answers what the script prints.
    std::string run(const std::string& text) {
        std::istringstream script(text);
        // Clears what earlier scripts printed, so the answer holds this script's output alone.
        out_.str("");
        driver_->runScript(script, "test.play");
        return out_.str();
    }

    Ref<SmallApplication> application_ = make<SmallApplication>();
    // Declared before the driver, which keeps a reference to it and so has to be destroyed first.
    std::ostringstream out_;
    std::optional<Driver> driver_;
};

TEST_F(DriverTest, InputReachesTheApplication) {
    start();
    // Script pixels are doubled and y is turned upside down: 10 20 becomes 20 and 768 - 40 = 728.
    run("tap 10 20\n drag 0 0 50 100 0.5\n pinch 300 200 1.5\n type Anne Bonné!\n key backspace\n key enter\n"
        "background\n tap 1 1\n foreground");
    // The pinch has two touches, which note skips, and the tap at 1 1 is dropped because the
    // application is in the background.
    EXPECT_THAT(application_->events,
                ElementsAre("down 20 728", "up 20 728", "down 0 768", "up 100 568", "background", "foreground"));
    EXPECT_NEAR(application_->zoom, 1.5, 0.001);
    EXPECT_EQ(application_->typed, "Anne Bonné\n");
}

TEST_F(DriverTest, NamesMeanTheTopmostNodeInSight) {
    start();
    // Its top edge is at 140 in design units, so the list says (768 - 140) / 2 = 314. The next
    // buoy sticks out on the left: 50 of its 100 units remain, which makes 25 pixels.
    add(make<Buoy>(Point(200, 100), 2));
    add(make<Buoy>(Point(-50, 0), 1));
    add(make<Buoy>(Point(2000, 100), 3));
    add(make<Buoy>(Point(400, 100), 4))->setVisible(false);

    EXPECT_EQ(run("list\ntap-on red buoy"), "red buoy\t0 364 25 20\nred buoy\t100 314 50 20\n");
    EXPECT_THAT(application_->events, ElementsAre("down 250 120", "up 250 120"));
}

TEST_F(DriverTest, FieldsCanBeAwaitedAndPrinted) {
    start();
    // Launching plays frame 1 and the wait 60 more. The until then needs 39 of the 60 frames it is
    // allowed, and stops at exactly 100.
    const auto state = parseJson(run("# a comment\n\nwait 1\nuntil frames >= 100 1\nexpect scene != Other\nstate"), "");
    ASSERT_TRUE(state);
    EXPECT_EQ((*state)["frames"], 100);
    EXPECT_EQ((*state)["scene"], "Scene");
}

TEST_F(DriverTest, AFailureNamesItsLine) {
    start();
    for (const std::string command :
         {"dance", "wait", "wait soon", "wait -1", "wait 1 2", "key f1", "expect frames < 0", "expect dialog != x",
          "expect luck == 1", "until frames = 1", "until frames == 0 1", "tap-on gull", "reply ping {", "pinch 1 1 0",
          "shot a.png"}) {
        EXPECT_THAT([&] { run("wait 0\n" + command); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("test.play, line 2: " + command)));
    }

    // The first wait ends after half a second, before the action is due, so the problem has to be
    // blamed on the second.
    scene().runAction(sequence(delay(1), call([] { loadPropertyList("Absent.plist"); })));
    EXPECT_THAT([&] { run("wait 0.5\nwait 1"); },
                ThrowsMessage<std::runtime_error>(testing::ContainsRegex("line 2.*Absent.plist")));
    takeProblems();
}

TEST_F(DriverTest, ARefusedFileReadsAsNull) {
    start();
    writeDataFile("good.plist", "<plist><array><true/></array></plist>");
    writeDataFile("bad", "<plist>");
    // A refused file must not count as a problem either, or the script would stop at the second
    // command.
    EXPECT_EQ(run("read plist good.plist\nread plist bad\nread font bad"), "[\"1\"]\nnull\nnull\n");
}

TEST_F(DriverTest, AShotShowsTheScene) {
    start(true);
    run("monkey 1\nshot " + savesFolder_.path() + "sea.png");
    const std::optional<Image> shot = Image::load(savesFolder_.path() + "sea.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(Size(shot->width, shot->height), Size(640, 384));
    EXPECT_EQ(shot->at(320, 192), SmallApplication::kSea);
}

}  // namespace
}  // namespace ombrelast
