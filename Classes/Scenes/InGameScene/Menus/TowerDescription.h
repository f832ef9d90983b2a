#pragma once

#include <optional>

#include "Classes/Prelude.h"

namespace ombrelast {

class ScreenRoom;

/// The parchment beside a ring menu that says what the player is about to buy: a name, a description and, for towers
/// and hired units, the damage and the range. It stands on whichever side of the menu has room.
///
/// A level here is an index into the lists of the property list, so 0 describes a tower of level 1.
class TowerDescription : public ColorNode {
public:
    /// The colour of a kind's name on parchment, here and in the encyclopedia.
    static constexpr Color3B kKindInk{150, 52, 30};

    /// `name` is a tower's class or a hired unit's; `parentPosition` is the menu's place on the map.
    bool initWithTower(std::string name, Point parentPosition, int level);
    bool initWithPower(std::string name, Point parentPosition, Value dictionary, int level);

    /// The name of the tower's kind, which stands beside the level's own name; empty where the two are one, and for
    /// what is not a tower.
    static std::string kindNameWithDictionary(const Value& dictionary, int level);
    /// The range of that level in words, from "Tiny" to "Gigantic".
    static std::string calculateAverageRangeWithDictionary(const Value& dictionary, int level);

    const std::string& getTower() const { return tower_; }
    void setTower(std::string name) { tower_ = std::move(name); }
    int getTowerLevel() const { return towerLevel_; }
    void setTowerLevel(int level) { towerLevel_ = level; }
    const Value& getTowerDictionary() const { return towerDictionary_; }
    void setTowerDictionary(Value dictionary) { towerDictionary_ = std::move(dictionary); }
    Point getParentPosition() const { return parentPosition_; }
    void setParentPosition(Point position) { parentPosition_ = position; }

    // One of these follows the setters.
    void updateTowerInfo();
    void updatePowerInfo();
    /// Beside the place on the map that it was given, on the side with room, in the free room on screen. A card on a
    /// ring leaves this to the ring.
    void placeBesideMenu();
    /// Beside its ring, which covers `ring` on screen, on the side with room, wholly in `room` and clear of the ring.
    /// The ring does this whenever it or the view has moved, or the card's words have changed.
    void placeBesideMenu(const ScreenRoom& room, std::optional<Rect> ring);

    /// Cuts to whole points, which keeps the text sharp.
    void setPosition(Point position) override;
    void cleanup() override;

private:
    bool setUpView(bool withStats);
    void readDictionary();
    void readStats();
    /// Places the stats row below the description.
    void setAttributes();
    void setViewPositionAndHeight();
    Size boxSize() const;
    /// At least that size, and larger where a text would reach its rim.
    void fitBackground(Size box);
    float headerOffset() const;

    std::string tower_;
    int towerLevel_ = 0;
    Value towerDictionary_;
    Point parentPosition_;

    Ref<Node> background_;
    Ref<LabelBMFont> nameLabel_, descriptionLabel_;
    // A power has none of these five.
    Ref<LabelBMFont> kindLabel_, damageLabel_, rangeLabel_;
    Ref<Sprite> damageIcon_, rangeIcon_;
};

}  // namespace ombrelast
