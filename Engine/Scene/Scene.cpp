/*
 * Fixes size and anchor once, at construction, from the window's size then.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Director.h"

namespace engine {

Scene::Scene() {
    ignoreAnchorPointForPosition(true);
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(winSize());
}

}  // namespace engine
