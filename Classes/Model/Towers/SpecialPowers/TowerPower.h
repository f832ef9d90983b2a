// INCOMPLETE
#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class TowerPower : public Node {
public:
    const std::string& getClassName() const;
    bool getBought() const;
    int getLevel() const;
};

}  // namespace ombrelast
