#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// One player's progress, apart from the loaded profile.
struct PlayerInfo {
    /// The name of the slot's file.
    std::string playerID;
    Value playerContent;
};

/// A file in the saves folder that holds one player.
class PlayerDocument : public Object {
public:
    static Ref<PlayerDocument> createWithFileName(std::string fileName);

    /// Keeps the player and writes the file; a failure leaves the old file as it was.
    bool addPlayer(PlayerInfo player);
    const PlayerInfo& getPlayer() const { return player_; }

private:
    void playerChanged();

    std::string fileName_;
    PlayerInfo player_;
};

}  // namespace ombrelast
