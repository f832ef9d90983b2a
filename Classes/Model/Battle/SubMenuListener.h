#pragma once

namespace ombrelast {

class SubMenuLayer;

/// What a thing on the map that lives only as long as a ring of choices is told by it: a shop's walking arrows.
class SubMenuListener {
public:
    virtual ~SubMenuListener() = default;
    virtual void submenuClosed(SubMenuLayer& menu) = 0;
};

}  // namespace ombrelast
