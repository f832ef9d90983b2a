// INCOMPLETE
#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class PathArrow : public Node {
public:
    static Ref<PathArrow> createPathArrow();
    virtual void end();
    void setArrowType(int type);
};

}  // namespace ombrelast
