/*
 * Finds the named nodes in sight and lets scripts tap, await and list them. A walk through the
 * running scene visits nodes in the order they are drawn and notes those with a name, some opacity
 * and a box that reaches into the window. The commands work from that list, and a search by name
 * reads it backwards so that the topmost match wins. The list is built anew on each call, because
 * nodes move and vanish between frames.
 */
#include "Tests/Play/NamedNodes.h"

#include <algorithm>
#include <ostream>

#include "Classes/Prelude.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

/// Longer than any transition between scenes.
constexpr float kSceneChangeSeconds = 10;

Rect between(Point low, Point high) {
    return {low, Size(high.x - low.x, high.y - low.y)};
}

Rect around(const Rect& a, const Rect& b) {
    return between({std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())},
                   {std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())});
}

// Boxes that lie apart give a negative size, which `hasArea` then rejects: 0 to 10 and 20 to 30
// meet from 20 to 10, a width of -10.
Rect overlap(const Rect& a, const Rect& b) {
    return between({std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())},
                   {std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())});
}

bool hasArea(Size size) {
    return size.width > 0 && size.height > 0;
}

/// A node without a size of its own covers what its children do.
std::optional<Rect> windowBox(const Node& node) {
    if (!node.isVisible()) return std::nullopt;
    // A size of its own settles the box, even where children stick out of it.
    if (hasArea(node.getContentSize())) return node.nodeToWorldTransform().apply(Rect({}, node.getContentSize()));
    std::optional<Rect> box;
    for (const Ref<Node>& child : node.getChildren()) {
        // Children without a box are left out, since an empty one would stretch the union to the
        // origin.
        if (const std::optional<Rect> part = windowBox(*child)) box = box ? around(*box, *part) : part;
    }
    return box;
}

void note(const Node& node, std::vector<NamedNode>& found) {
    std::string name = node.debugName();
    if (name.empty() || node.getOpacity() == 0) return;
    // A node without a box gets an empty one here and is dropped below with those outside the
    // window.
    const Rect box = overlap(windowBox(node).value_or(Rect()), Rect({}, winSize()));
    // Keeps `list` to one line a node, and lets a script name a text of several lines on one of
    // its own.
    std::ranges::replace(name, '\n', ' ');
    if (hasArea(box.size)) found.push_back({std::move(name), box, &node});
}

void collect(Node& node, std::vector<NamedNode>& found) {
    if (!node.isVisible()) return;
    // The split below needs the children in z order: those under zero are drawn before their
    // parent, the rest after it.
    node.sortAllChildren();
    const std::vector<Ref<Node>>& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collect(**child, found);
    note(node, found);
    for (; child != children.end(); ++child) collect(**child, found);
}

const Command kTapOn("tap-on", [](Driver& driver, Line& line) {
    // The name takes the rest of the line, while `await` reads just a word so that seconds can
    // follow.
    const std::string name = line.rest();
    driver.runUntil([] { return !Director::shared().isChangingScene(); }, kSceneChangeSeconds);
    const std::optional<NamedNode> node = topmostNamedNode(name);
    if (!node) failCommand("nothing of that name is in sight");
    driver.tap(node->box.center());
});

/// `await NAME [S]` waits until something of that name is in sight.
const Command kAwait("await", [](Driver& driver, Line& line) {
    const std::string name = line.word();
    const float patience = line.empty() ? Driver::kPatienceSeconds : line.seconds();
    if (!driver.runUntil([&] { return topmostNamedNode(name).has_value(); }, patience)) {
        failCommand(format("after %g s, nothing of that name is in sight", patience));
    }
});

/// Each line is a name, a tab, and left, top, width and height in window pixels.
const Command kList("list", [](Driver& driver, Line&) {
    for (const auto& [name, box, node] : visibleNamedNodes()) {
        // Design units count upwards and window pixels downwards, so the top left corner is the
        // least x with the greatest y.
        const Point corner = View::shared().designToSurface({box.minX(), box.maxY()});
        const Point extent = View::shared().designToSurface({box.maxX(), box.minY()}) - corner;
        driver.out() << name
                     << format("\t%ld %ld %ld %ld\n", std::lround(corner.x), std::lround(corner.y),
                               std::lround(extent.x), std::lround(extent.y));
    }
});

}  // namespace

std::vector<NamedNode> visibleNamedNodes() {
    std::vector<NamedNode> found;
    if (Scene* scene = Director::shared().getRunningScene()) collect(*scene, found);
    return found;
}

std::optional<NamedNode> topmostNamedNode(const std::string& name) {
    const std::vector<NamedNode> nodes = visibleNamedNodes();
    // Names must match in full. Of several nodes with the same name, the last in the list is the
    // topmost.
    const auto node = std::ranges::find(nodes.rbegin(), nodes.rend(), name, &NamedNode::name);
    return node == nodes.rend() ? std::nullopt : std::optional(*node);
}

}  // namespace ombrelast
