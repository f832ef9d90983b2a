/*
 * Keeps distinct numbers in a plain list, in order of addition. Every addition goes through
 * addIndex, whose search keeps duplicates out, so adding or testing many indexes takes time
 * proportional to the product of both sizes. The queries for a neighbouring value scan the whole
 * list, because it is not sorted by value.
 */
#include "Classes/Application/Utilities/CCIndexSet.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace ombrelast {
namespace {

/// The first index, in the given order of values, that does not come before `limit`.
template <class Order>
unsigned nearestFrom(const CCIndexSet& set, long long limit, Order comesBefore) {
    std::optional<unsigned> nearest;
    for (const unsigned index : set) {
        // With 5, 2, 9 in the set, indexGreaterThanIndex(2) passes limit 3: 5 is taken, 2 lies
        // before the limit, and 9 is no nearer than 5, so the answer is 5. With std::greater the
        // same test finds the nearest value downwards.
        if (!comesBefore(index, limit) && (!nearest || comesBefore(index, *nearest))) nearest = index;
    }
    return nearest.value_or(CCIndexSet::kNotFound);
}

}  // namespace

CCIndexSet CCIndexSet::createWithIndexesInRange(CCRange range) {
    CCIndexSet set;
    set.addIndexesInRanges(range);
    return set;
}

void CCIndexSet::addIndex(unsigned index) {
    if (!containsIndex(index)) indexes_.push_back(index);
}

void CCIndexSet::addIndexes(const CCIndexSet& other) {
    // Adding a set to itself is harmless: every index is found, so the list does not grow while it
    // is being walked.
    for (const unsigned index : other) addIndex(index);
}

void CCIndexSet::addIndexesInRanges(CCRange range) {
    // The range {7, 2} adds 7 and 8; a length of 0 adds nothing.
    for (unsigned i = 0; i < range.length; ++i) addIndex(range.location + i);
}

void CCIndexSet::removeIndex(unsigned index) {
    std::erase(indexes_, index);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, so that a set can remove its own indexes
void CCIndexSet::removeIndexes(CCIndexSet other) {
    for (const unsigned index : other) removeIndex(index);
}

void CCIndexSet::removeIndexesInRanges(CCRange range) {
    std::erase_if(indexes_, [range](unsigned index) { return range.containsLocation(index); });
}

bool CCIndexSet::containsIndex(unsigned index) const {
    return std::ranges::find(indexes_, index) != indexes_.end();
}

bool CCIndexSet::containsIndexes(const CCIndexSet& other) const {
    // True for an empty set, and so for a range of length 0.
    return std::ranges::all_of(other, [this](unsigned index) { return containsIndex(index); });
}

bool CCIndexSet::containsIndexesInRange(CCRange range) const {
    return containsIndexes(createWithIndexesInRange(range));
}

unsigned CCIndexSet::indexGreaterThanIndex(unsigned index) const {
    // Widened to long long so that the largest unsigned value does not wrap to 0 and match
    // everything.
    return nearestFrom(*this, index + 1LL, std::less());
}

unsigned CCIndexSet::indexGreaterThanOrEqualToIndex(unsigned index) const {
    return nearestFrom(*this, index, std::less());
}

unsigned CCIndexSet::indexLessThanIndex(unsigned index) const {
    // For index 0 the limit is -1, which no index reaches, so the answer is kNotFound; in unsigned
    // arithmetic it would wrap to the largest value.
    return nearestFrom(*this, index - 1LL, std::greater());
}

unsigned CCIndexSet::indexLessThanOrEqualToIndex(unsigned index) const {
    return nearestFrom(*this, index, std::greater());
}

}  // namespace ombrelast
