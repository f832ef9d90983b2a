/*
 * Checks the messages that the bridge sends to its host as JSON and the replies it hands to
 * registered callbacks. Each callback belongs to a group, a reply name and a target node, and adds
 * its label and the parameter "n" to heard_. Replies are queued on arrival and delivered during a
 * step, so tests step before they look at the result.
 */
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BridgeTest : public EngineTest {
protected:
    void listen(const std::string& group, Node& target, const std::string& label) {
        bridge_.addReply(group, "ping", target, [this, label](const Value& parameters) {
            heard_.push_back(label + parameters["n"].asString());
        });
    }

    Bridge& bridge_ = Bridge::shared();
    std::vector<std::string> heard_;
};

TEST_F(BridgeTest, MessagesLeaveAsJsonWithoutAnEmptyParameterObject) {
    std::vector<std::string> lines;
    bridge_.setHost([&](const std::string& json) { lines.push_back(json); });
    bridge_.send("enableCloud");
    // The number leaves as the text "2", the quote is escaped, and the invalid byte \xFF becomes
    // the replacement character so that the JSON stays valid UTF-8.
    bridge_.send("save", Value::dictionary({{"Slot", 2}, {"Names", Value::array({"\"é\xFF"})}}));
    EXPECT_THAT(lines, ElementsAre(R"({"name": "enableCloud"})",
                                   R"({"name": "save", "parameters": {"Slot": "2", "Names": ["\"é�"]}})"));
}

TEST_F(BridgeTest, AReplyWaitsForTheNextStepOfARunningTarget) {
    const Ref<Node> target = Node::create();
    listen("Screen", *target, "got ");
    // The target is not in the scene yet, so the reply has to be kept; adding the node does not
    // deliver it either, only the next step does.
    bridge_.receiveJson(R"({"name": "ping", "parameters": {"n": 5}})");
    reply("unknown");
    add(target);
    EXPECT_THAT(heard_, IsEmpty());
    step();
    EXPECT_THAT(heard_, ElementsAre("got 5"));
}

TEST_F(BridgeTest, TheFirstLiveRegistrationGetsTheReply) {
    // Nothing owns this node, so it is destroyed when the step below ends its frame, and its older
    // registration must then be passed over.
    listen("Gone", *Node::create(), "destroyed");
    const Ref<Node> older = add(Node::create());
    listen("Screen", *older, "older");
    listen("Screen", *add(Node::create()), "newer");
    step();

    reply("ping");
    bridge_.removeReplies("Screen", *older);
    reply("ping");
    // Without a target the whole group goes, so the third ping reaches nobody.
    bridge_.removeReplies("Screen");
    reply("ping");
    EXPECT_THAT(heard_, ElementsAre("older", "newer"));
}

TEST_F(BridgeTest, BadRepliesAreRefusedWithAWarning) {
    listen("Screen", scene(), "heard");
    // The brackets balance, so these replies are well-formed JSON and are refused for their depth
    // alone.
    const auto nested = [](size_t depth) {
        return R"({"name": "ping", "parameters": {"n": )" + std::string(depth, '[') + std::string(depth, ']') + "}}";
    };
    const std::string replies[] = {
        "",          R"({"name": "ping")", "[]", R"({"name": ["ping"]})", R"({"name": "ping", "parameters": 3})",
        nested(500), nested(100000),
    };
    for (const std::string& json : replies) bridge_.receiveJson(json);
    step();
    EXPECT_THAT(heard_, IsEmpty());
    // One warning for each reply shows that none is dropped silently or reported twice.
    EXPECT_EQ(warnings_.size(), std::size(replies));
}

}  // namespace
}  // namespace engine
