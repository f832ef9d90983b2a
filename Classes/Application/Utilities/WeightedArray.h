#pragma once

#include <algorithm>
#include <vector>

#include "Classes/Application/Utilities/CCRange.h"

namespace ombrelast {

template <class T>
struct WeightedNode {
    T obj{};
    float weight = 0;
};

/// A list whose items each carry a weight, for choosing among the heaviest or the lightest. Queries keep the order
/// of addition; where an item occurs twice, or weights tie, the first counts.
template <class T>
class WeightedArray {
public:
    using Entry = WeightedNode<T>;

    void addObject(Entry node) { nodes_.push_back(std::move(node)); }
    void addObject(T object, float weight) { nodes_.push_back({std::move(object), weight}); }
    void removeObject(const T& object) {
        if (const auto found = find(object); found != nodes_.end()) nodes_.erase(found);
    }
    void removeAllObjects() { nodes_.clear(); }
    void removeAllObjectsWithWeightInRange(CCRange range) {
        std::erase_if(nodes_, [range](const Entry& node) { return valueIsInsideCCRange(node.weight, range); });
    }

    void setWeight(float weight, const T& object) {
        if (const auto found = std::ranges::find(nodes_, object, &Entry::obj); found != nodes_.end())
            found->weight = weight;
    }
    /// 0 for an item that is not in the list.
    float weightOfObject(const T& object) const { return weightOf(pointerTo(find(object))); }
    bool containsObject(const T& object) const { return find(object) != nodes_.end(); }
    int count() const { return static_cast<int>(nodes_.size()); }
    const Entry& objectAtIndex(size_t position) const { return nodes_.at(position); }
    const std::vector<Entry>& getArray() const { return nodes_; }

    std::vector<T> objectsAboveWeight(float limit) const {
        return objectsWhere([limit](float weight) { return weight > limit; });
    }
    std::vector<T> objectsBelowWeight(float limit) const {
        return objectsWhere([limit](float weight) { return weight < limit; });
    }

    /// Null, and a weight of 0, when the list is empty.
    const Entry* highestWeightedNode() const { return pointerTo(std::ranges::max_element(nodes_, {}, &Entry::weight)); }
    const Entry* lowestWeightedNode() const { return pointerTo(std::ranges::min_element(nodes_, {}, &Entry::weight)); }
    float highestWeight() const { return weightOf(highestWeightedNode()); }
    float lowestWeight() const { return weightOf(lowestWeightedNode()); }
    float totalWeight() const {
        float total = 0;
        for (const Entry& node : nodes_) total += node.weight;
        return total;
    }

    /// The entries within a band of the span from the lowest weight (0 %) to the highest (100 %), ends included.
    std::vector<Entry> objectsInPercentageRange(CCRange percentages) const {
        // Measured from the lowest weight, so that rounding cannot push the heaviest entry past 100 %.
        const double lowest = lowestWeight();
        const double span = highestWeight() - lowest;
        std::vector<Entry> band;
        for (const Entry& node : nodes_) {
            const double share = (node.weight - lowest) * 100;
            if (share >= span * percentages.location && share <= span * percentages.getMax()) band.push_back(node);
        }
        return band;
    }

private:
    using Position = typename std::vector<Entry>::const_iterator;

    Position find(const T& object) const { return std::ranges::find(nodes_, object, &Entry::obj); }
    const Entry* pointerTo(Position position) const { return position == nodes_.end() ? nullptr : &*position; }
    static float weightOf(const Entry* node) { return node ? node->weight : 0; }

    template <class Test>
    std::vector<T> objectsWhere(Test test) const {
        std::vector<T> objects;
        for (const Entry& node : nodes_) {
            if (test(node.weight)) objects.push_back(node.obj);
        }
        return objects;
    }

    std::vector<Entry> nodes_;
};

}  // namespace ombrelast
