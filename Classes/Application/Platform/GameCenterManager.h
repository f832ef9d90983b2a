#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The game-services account that a player may be signed in to, with its achievements and high scores. This host has no
/// such service: nobody ever signs in, every question answers nothing and every request is dropped, so the screens
/// fall back on the player's profile.
class GameCenterManager {
public:
    /// Made on first use.
    static GameCenterManager& instance();

    bool isAuthenticated() const { return authenticated_; }
    void setAuthenticated(bool authenticated) { authenticated_ = authenticated; }
    bool getDisplayAchievementBanner() const { return displayAchievementBanner_; }
    void setDisplayAchievementBanner(bool display) { displayAchievementBanner_ = display; }
    bool isScoreListAvailable() const { return scoreListAvailable_; }
    void setScoreListAvailable(bool available) { scoreListAvailable_ = available; }

    static bool isGameCenterAvailable() { return false; }
    bool isLoginInProgress() const { return false; }
    void authenticateLocalUser() {}

    /// A whole percentage.
    int getAchievmentProgress(const std::string& /*identifier*/) const { return 0; }
    /// By identifier.
    Value requestAchievements() { return Value::dictionary(); }
    void submitAchievement(const std::string& /*identifier*/, double /*percentComplete*/) {}
    void retrieveAchievmentMetadata() {}
    void showAchievements() {}

    long long getPlayerHighScore(const std::string& /*board*/) const { return 0; }
    void reportScore(long long /*score*/, const std::string& /*board*/) {}
    void requestHighScoreList(const std::string& /*board*/) {}
    /// The ranks `first` to `last`, counted from 1.
    void requestHighScoreList(const std::string& /*board*/, int /*first*/, int /*last*/) {}
    Value getHighScoreList(const std::string& /*board*/) const { return Value::dictionary(); }
    void showLeaderboard() {}

    void update() {}

private:
    bool authenticated_ = false;
    bool displayAchievementBanner_ = false;
    bool scoreListAvailable_ = false;
};

}  // namespace ombrelast
