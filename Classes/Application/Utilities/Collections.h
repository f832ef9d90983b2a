#pragma once

// Lists used as sets.

#include <algorithm>

#include "Classes/Prelude.h"

namespace ombrelast::Utils {

template <class List, class Item>
bool contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// The items of `a` that are not in `b`.
template <class T>
std::vector<T> minusSetCCArray(std::vector<T> a, const std::vector<T>& b) {
    std::erase_if(a, [&](const T& item) { return contains(b, item); });
    return a;
}

/// Keeps duplicates.
template <class T>
std::vector<T> unionSetCCArray(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Each item of `b` once for every item of `a` that equals it.
template <class T>
std::vector<T> intersectSetCCArray(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> common;
    for (const T& item : a)
        std::copy_if(b.begin(), b.end(), std::back_inserter(common), [&](const T& other) { return other == item; });
    return common;
}

/// Removes the positions `from` to `to`, both included; nothing unless all of them exist.
template <class T>
void removeObjectInRange(std::vector<T>& list, int from, int to) {
    if (from < 0 || to < from || to >= std::ssize(list)) return;
    list.erase(list.begin() + from, list.begin() + to + 1);
}

/// For a property list's array of texts.
inline bool containStringInArray(const Value& array, std::string_view text) {
    return contains(array.items(), Value(text));
}

/// Compares texts and numbers by value.
template <class T>
bool CCArrayContainObject(const std::vector<T>& list, const T& item) {
    return contains(list, item);
}

/// Compares enemies by name, so any enemy of the same kind matches.
template <class Link, class Named>
requires requires(const Named& named) {
    named.getName();
}
bool CCArrayContainObject(const std::vector<Link>& list, const Named* named) {
    return named &&
           std::ranges::any_of(list, [&](const Link& link) { return link && link->getName() == named->getName(); });
}

/// Shows the data in the developers' log.
inline void logObject(const Value& data) {
    logDebug("%s", formatPropertyList(data).c_str());
}

}  // namespace ombrelast::Utils
