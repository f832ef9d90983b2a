/*
 * Covers object lifetime, notifications, UTF-8 conversion and seeded random numbers. An object
 * without an owner lives until the end of the frame, so tests call step() to have it destroyed and
 * then look at Weak links, which turn false.
 */
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using ObjectTest = EngineTest;

struct Listener {
    virtual ~Listener() = default;
};
// Listener is not itself an Object, so a Ref or Weak to it must still follow the lifetime of the
// whole node.
struct ListeningNode : Node, Listener {};

TEST_F(ObjectTest, AnUnownedObjectLastsUntilTheFrameEnds) {
    const std::size_t before = Object::liveCount();
    const Weak<Node> parent = Node::create();
    parent->addChild(Node::create());
    const Weak<Node> rescued = Node::create();
    const Ref<Node> owner = rescued;
    ASSERT_TRUE(parent);

    step();
    EXPECT_FALSE(parent);
    EXPECT_TRUE(rescued);
    // The parent and its child are both gone; the one object more than before is the rescued node.
    EXPECT_EQ(Object::liveCount(), before + 1);
}

TEST_F(ObjectTest, LinksWorkThroughAnInterface) {
    Listener* listener = make<ListeningNode>();
    Ref<Listener> owner = listener;
    const Weak<Listener> observer = listener;
    step();
    EXPECT_EQ(observer.get(), listener);
    owner.reset();
    step();
    EXPECT_FALSE(observer);
}

TEST_F(ObjectTest, ObserversMayComeAndGoDuringAPost) {
    auto& center = NotificationCenter::shared();
    Node first, second, late;
    std::string heard;
    center.addObserver(first, "ping", [&](Object*) {
        heard += "first ";
        // The observer removes itself while its own callback runs. In the same post the second
        // observer must fall silent, and the late one must wait for the next post.
        center.removeObserver(first, "ping");
        center.removeAllObservers(second);
        center.addObserver(late, "ping", [&](Object*) { heard += "late "; });
    });
    center.addObserver(second, "ping", [&](Object*) { heard += "second "; });
    center.addObserver(*Node::create(), "ping", [&](Object*) { heard += "destroyed "; });
    step();

    center.postNotification("ping");
    center.postNotification("ping");
    EXPECT_EQ(heard, "first late ");
}

TEST(Text, Utf8SurvivesARoundTripAndMalformedBytesAreReplaced) {
    EXPECT_EQ(decodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(encodeUtf8(U"aé€😀"), "aé€😀");
    // Each malformed byte gets its own replacement: one for the lone lead byte before 'z', then
    // two for \xC0\x80 and two for the sequence cut short.
    EXPECT_EQ(decodeUtf8("\xC3z\xC0\x80\xE2\x82"), U"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Random, ASeedRepeatsItsNumbers) {
    seedRandom(7);
    const auto first = std::array{random32(), random32()};
    seedRandom(7);
    EXPECT_EQ((std::array{random32(), random32()}), first);
    EXPECT_NE(first[0], first[1]);
}

}  // namespace
}  // namespace engine
