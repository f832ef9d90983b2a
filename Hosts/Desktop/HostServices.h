#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/EffectPlayer.h"
#include "Engine/Audio/MusicPlayer.h"
#include "Engine/Bridge/Bridge.h"
#include "Hosts/Desktop/CloudFolder.h"
#include "Hosts/Desktop/Dialogs.h"

namespace ombrelast {

/// The desktop's end of the bridge: menu music, some effects, the version, warnings and the cloud. Sound and saving
/// happen at once; dialogs and replies wait for a later frame, and the answer to a question for the player. What has no
/// meaning on a desktop (analytics, social posts, the store, advertising) only goes to the debug log, and nothing
/// touches the network.
class HostServices {
public:
    HostServices(Dialogs& dialogs, const std::string& cloudFolder);
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;
    ~HostServices();

    /// Deals with the messages that are waiting. Call it before each frame.
    void update();

    const engine::MusicPlayer& getMusic() const { return music_; }

private:
    void receive(const std::string& json);
    /// Each is false for a message that is not of its kind.
    bool playSound(const engine::BridgeMessage& message);
    bool answer(const engine::BridgeMessage& message);

    void enableCloud();
    void loadAllProfiles();
    /// Asks the player, and answers the game once the player has chosen.
    void resolveConflict(const engine::Value& conflict);
    void keep(const engine::Value& conflict, bool keepCloud);

    Dialogs& dialogs_;
    CloudFolder cloud_;
    engine::MusicPlayer music_;
    engine::EffectPlayer effects_;
    std::vector<engine::BridgeMessage> waiting_;
};

}  // namespace ombrelast
