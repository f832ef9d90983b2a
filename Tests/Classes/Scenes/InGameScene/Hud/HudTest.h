#pragma once

#include "Tests/Support/LevelTest.h"

namespace ombrelast {

/// A level whose HUD is worked by taps, and judged by what it shows.
class HudTest : public LevelTest {
protected:
    using LevelTest::LevelTest;

    /// The last visible node with that frame name, widget id or text; null when there is none.
    static Node* shown(const std::string& name, const Node& root = scene()) {
        Node* found = nullptr;
        for (const Ref<Node>& child : root.getChildren()) {
            if (!child->isVisible()) continue;
            if (child->debugName() == name) found = child;
            if (Node* inner = shown(name, *child)) found = inner;
        }
        return found;
    }

    /// Null when the scene has no node of that class.
    template <class T>
    static T* first() {
        const std::vector<T*> nodes = nodesOfClass<T>();
        return nodes.empty() ? nullptr : nodes.front();
    }

    /// Taps it, and waits for what it sets in motion.
    static void press(const std::string& name, float seconds = 0.6f) {
        const Node* node = shown(name);
        ASSERT_TRUE(node) << name << " is not shown";
        tap(*node);
        step(seconds);
    }
};

}  // namespace ombrelast
