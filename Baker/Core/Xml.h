#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Baker/Core/Error.h"

namespace baker {

/// An XML element, or a run of text when `tag` is empty.
struct Element {
    static Element parse(std::string_view text, const std::string& file);

    /// Null when absent.
    const std::string* find(std::string_view name) const;
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    double number(std::string_view name, double fallback = 0) const;
    void set(std::string_view name, std::string value);
    /// Removes the attribute and returns its value, empty when absent.
    std::string take(std::string_view name);

    /// The element and all it holds, one element to a line. An element may hold either a text or other elements.
    std::string toString(int depth = 0) const;

    std::string tag{};
    std::vector<std::pair<std::string, std::string>> attributes{};
    std::vector<Element> children{};
    std::string text{};
    Location where{};
};

}  // namespace baker
