#pragma once

#include "Classes/Model/Towers/Projectiles/ChemProjectile.h"

namespace ombrelast {

class OilDropProjectile;

class OilDropDelegate {
public:
    virtual ~OilDropDelegate() = default;

    /// The drum has landed, and is about to burst.
    virtual void oilDrumDeployed(OilDropProjectile& drum) = 0;
};

/// The drum that a plane drops. It falls straight, and leaves a slick.
class OilDropProjectile : public ChemProjectile {
public:
    void setDropDelegate(OilDropDelegate* delegate) { dropDelegate_ = delegate; }

protected:
    Ref<Action> hitAction() override;
    void createGoo() override;

private:
    Weak<OilDropDelegate> dropDelegate_;
};

}  // namespace ombrelast
