#pragma once

// What a tap on the map has touched. Points are in the map's space.

#include "Classes/Prelude.h"

namespace ombrelast {

/// A small object is hit within its box; one whose half diagonal exceeds `tolerance`, within that distance of its
/// position on both axes.
bool touchDetectorWithObjectPosition(Point position, const Rect& box, Point touch, float tolerance);
/// With a tolerance of 150 times the device scale.
bool touchDetectorWithObjectPosition(Point position, const Rect& box, Point touch);

/// The first node whose bounding box is hit, or null.
template <class T>
T* touchedObjectWithContainer(const std::vector<Ref<T>>& nodes, Point touch) {
    for (const Ref<T>& node : nodes) {
        if (touchDetectorWithObjectPosition(node->getPosition(), node->boundingBox(), touch)) return node;
    }
    return nullptr;
}

/// The same with a box of that size around each node's position.
template <class T>
T* touchedObjectWithContainer(const std::vector<Ref<T>>& nodes, Point touch, Size size) {
    for (const Ref<T>& node : nodes) {
        const Point position = node->getPosition();
        const Rect box(position - size.at(0.5f, 0.5f), size);
        if (touchDetectorWithObjectPosition(position, box, touch)) return node;
    }
    return nullptr;
}

}  // namespace ombrelast
