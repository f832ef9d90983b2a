// Each line of the input is a reply from the host. Those that reach the player's saves are acted on, and never leave
// a slot that cannot be loaded.

#include "Classes/Application/Platform/GameApplicationNode.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Fuzz/Harness.h"

namespace ombrelast::fuzzing {
namespace {

constexpr std::size_t kMostReplies = 4;

constexpr std::pair<const char*, void (PlayerProfile::*)(const Value&)> kCloudReplies[] = {
    {"onStateLoadedManyProfilesCallBack", &PlayerProfile::onStateLoadedManyProfilesCallBack},
    {"onStateResolvedCallBack", &PlayerProfile::onStateResolvedCallBack},
    {"onStateLoadedFromCloud", &PlayerProfile::onStateLoadedFromCloud},
};

/// A settled conflict that names a slot and brings a whole profile leaves that profile, marked as synchronised, in the
/// slot's file.
void checkSettled(const std::optional<BridgeMessage>& reply) {
    if (!reply || reply->name != "onStateResolvedCallBack") return;
    const std::optional<int> slot = SlotFiles::slotNamedBy(reply->parameters["Slot"]);
    Value profile = reply->parameters["Profile"];
    if (!slot || !SlotFiles::isWholeProfile(profile)) return;
    profile.set("IsCloudSync", true);
    require(SlotFiles::read(*slot) == parsePropertyList(formatPropertyList(profile), "profile"),
            "a settled conflict is saved");
}

}  // namespace

void testInput(std::string_view input) {
    clearSaves();
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.loadPlayerWithSlotNumber(0);
    profile.setNumberOfConflicts(0);
    GameApplicationNode::sharedInstance();

    Bridge& bridge = Bridge::shared();
    bridge.setHost([](const std::string&) {});
    const Ref<Node> screen = make<Node>();
    show(*screen);
    for (const auto& [name, handler] : kCloudReplies)
        bridge.addReply("cloud", name, *screen, std::bind_front(handler, &profile));

    std::vector<std::string_view> replies = split(input, "\n");
    replies.resize(std::min(replies.size(), kMostReplies));
    for (const std::string_view reply : replies) {
        bridge.receiveJson(reply);
        runFrame(0);
        checkSettled(BridgeMessage::decode(reply));
    }
    for (int slot = 0; slot < SlotFiles::kCount; ++slot)
        require(!SlotFiles::exists(slot) || !SlotFiles::read(slot).isNull(), "every slot can be loaded");
}

}  // namespace ombrelast::fuzzing
