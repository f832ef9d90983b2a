#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// One player's progress, apart from the loaded profile.
class PlayerInfo {
public:
    PlayerInfo() = default;
    PlayerInfo(std::string playerID, Value playerContent)
        : playerID_(std::move(playerID)), playerContent_(std::move(playerContent)) {}

    /// The name of the slot's file.
    const std::string& getPlayerID() const { return playerID_; }
    void setPlayerID(std::string playerID) { playerID_ = std::move(playerID); }
    /// A profile dictionary.
    const Value& getPlayerContent() const { return playerContent_; }
    void setPlayerContent(Value playerContent) { playerContent_ = std::move(playerContent); }

private:
    std::string playerID_;
    Value playerContent_;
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
