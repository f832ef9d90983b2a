#pragma once

#include "Classes/Model/Battle/PathFinder.h"

namespace ombrelast {

/// A tower as a player thinks of it.
struct Battery {
    Point position;
    float range = 0;
    float damagePerSecond = 0;
    bool magic = false;
    bool hitsFliers = false;
};

/// What the next few waves will bring down each lane, and how hard a set of towers would have to work to stop it.
class Forecast {
public:
    /// Towers are judged only by the part of a lane that lies between these distances from the ship.
    struct Stretch {
        float nearest = 0;
        float farthest = std::numeric_limits<float>::max();
    };
    /// For each kind of enemy on each lane, the damage that one of them takes on its way.
    using Toll = std::vector<float>;

    explicit Forecast(Stretch stretch);

    Toll tollOf(const Battery& battery) const;
    /// Lower is better. Doubling the toll of a threat halves its part, so the weakest side of a defence counts most.
    float strain(const Toll& toll) const;
    size_t threatCount() const { return threats_.size(); }

private:
    struct Threat {
        int lane;
        std::string className;
        bool flying;
        float speed;
        float armour, magicArmour;
        float hitPoints = 0;  // of all of them, less for those of later waves
    };
    struct Piece {
        Point middle;
        float length;
    };

    void expect(const std::string& className, int lane, float weight);
    void survey(int lane, Stretch stretch);

    std::vector<Threat> threats_;
    std::map<int, std::vector<Piece>> lanes_;
};

}  // namespace ombrelast
