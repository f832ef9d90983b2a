// INCOMPLETE
#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

class NPCPathArrow;
class SubMenuElement;

class BuildingNPCBase : public RSAnimatedSprite {
public:
    virtual bool initBuilding();
    void revived();

    virtual Ref<SubMenuElement> getMenuElementRight();
    virtual Ref<SubMenuElement> getMenuElementLeft();
    virtual void menuOpened();
    virtual std::string openShopSound() const;
    virtual void openShop();
    virtual void removeArrow();
    NPCPathArrow* getPathArrow() const;
    void setPathArrow(NPCPathArrow* arrow);
};

}  // namespace ombrelast
