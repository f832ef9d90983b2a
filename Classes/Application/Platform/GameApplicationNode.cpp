#include "Classes/Application/Platform/GameApplicationNode.h"

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {

GameApplicationNode& GameApplicationNode::sharedInstance() {
    // Never destroyed: a node's end calls on engine services that may be gone when the program exits.
    static GameApplicationNode& node = *new GameApplicationNode;
    return node;
}

GameApplicationNode::GameApplicationNode() {
    Bridge::shared().addReply("GameApplicationNode", "processRewardWithAmount", *this,
                              [this](const Value& parameters) { processRewardWithAmount(parameters); });
    logDebug("Listening for rewards");
    Node::onEnter();
}

void GameApplicationNode::processRewardWithAmount(const Value& parameters) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.addVoodooToes(std::max(parameters["rewardAmount"].asInt(), 0));
    profile.saveProfileAndCloseDocument();
    Bridge::shared().send("BurstlyManagerInstanceDelegateReturnedFromInterstitial");
}

}  // namespace ombrelast
