// INCOMPLETE
#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

class HeroPlane : public Enemy {
public:
    static std::string heroStringFromID(int id);
    /// The mark on the map of the area that it patrols; may be null.
    Node* getAreaMarker() const;
    void didRevive();
    void mapTappedAt(Point point);
    void unselected();
};

}  // namespace ombrelast
