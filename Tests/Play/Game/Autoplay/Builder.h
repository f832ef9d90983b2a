#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Tests/Play/Game/Autoplay/Forecast.h"
#include "Tests/Play/Game/Autoplay/Hands.h"

namespace ombrelast {

class Tower;

/// Holds a good player to one kind of tower, or to one of its two specialisations as the only top tier that it makes:
/// the tower data's class name, and the level of that specialisation or 0 for the whole kind. With `kindAlone` a
/// specialisation's player builds no other kind either.
struct Restriction {
    std::string className;
    int level = 0;
    bool kindAlone = false;

    bool allowsBuilding(std::string_view kind) const { return (level != 0 && !kindAlone) || kind == className; }
    bool allowsLevel(std::string_view kind, int towerLevel) const;
};

/// For every good player from now on; none by default.
std::optional<Restriction>& restriction();

/// The side of a good player that spends the coins. It saves up for whichever tower, upgrade or power eases the coming
/// waves most for its price, and hires units with what it has no better use for.
class Builder {
public:
    explicit Builder(Hands& hands) : hands_(hands) {}

    /// Makes one purchase, or tries to. False while it is saving, or has nothing left to buy.
    bool spend();

private:
    struct Offer {
        Ref<Node> source;  // the spot or the tower
        SubMenuElementAction action;
        std::string className;
        int price;
        Battery after;
        std::optional<Battery> before = {};
        /// Below 1 for what the player has plenty of.
        float appeal = 1;
    };

    std::optional<Offer> bestOffer() const;
    void addBuilds(std::vector<Offer>& offers) const;
    void addUpgrades(Tower& tower, std::vector<Offer>& offers) const;
    void buy(const Offer& offer);
    bool hire();

    Hands& hands_;
    /// The kinds of tower that a menu has shown with a padlock.
    std::set<std::string> barred_;
    std::optional<Offer> goal_;
    int waveOfGoal_ = -1;
};

}  // namespace ombrelast
