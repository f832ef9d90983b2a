#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// The root of one screen. It is window-sized, is placed by its lower left corner and scales about its centre. It can
/// also be the child of another node.
class Scene : public Node {
public:
    static Ref<Scene> create() { return make<Scene>(); }
    Scene();
};

}  // namespace engine
