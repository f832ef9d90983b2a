#pragma once

#include <vector>

#include "Classes/Application/Utilities/CCRange.h"

namespace ombrelast {

/// Distinct whole numbers, in the order in which they were added.
class CCIndexSet {
public:
    /// What a query answers when there is no such index.
    static constexpr unsigned kNotFound = 2147483647;

    static CCIndexSet createIndexSet() { return {}; }
    static CCIndexSet createWithIndexesInRange(CCRange range);

    int count() const { return static_cast<int>(indexes_.size()); }
    unsigned objectAtIndex(size_t position) const {
        return position < indexes_.size() ? indexes_[position] : kNotFound;
    }
    auto begin() const { return indexes_.begin(); }
    auto end() const { return indexes_.end(); }

    void addIndex(unsigned index);
    void addIndexes(const CCIndexSet& other);
    void addIndexesInRanges(CCRange range);
    void removeIndex(unsigned index);
    void removeIndexes(CCIndexSet other);
    void removeIndexesInRanges(CCRange range);
    void removeAllIndexes() { indexes_.clear(); }

    bool containsIndex(unsigned index) const;
    bool containsIndexes(const CCIndexSet& other) const;
    bool containsIndexesInRange(CCRange range) const;

    /// By order of addition, not by value.
    unsigned firstIndex() const { return objectAtIndex(0); }
    unsigned lastIndex() const { return indexes_.empty() ? kNotFound : indexes_.back(); }
    // The nearest value on that side.
    unsigned indexGreaterThanIndex(unsigned index) const;
    unsigned indexGreaterThanOrEqualToIndex(unsigned index) const;
    unsigned indexLessThanIndex(unsigned index) const;
    unsigned indexLessThanOrEqualToIndex(unsigned index) const;

private:
    std::vector<unsigned> indexes_;
};

}  // namespace ombrelast
