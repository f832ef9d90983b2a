/*
 * Expands an entry with an "each" table into one copy for each column. Each row's key, in braces,
 * is a placeholder, and copy i receives item i of every row.
 */
#include "Baker/Data/Repetition.h"

#include <algorithm>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

// With `keepText` a lone placeholder stays a text: for the value 5, "{n}" becomes "5" under "id"
// but the number 5 under "x".
void substitute(Json& value, const std::string& placeholder, const Json& replacement, bool keepText) {
    value.key = replaceAll(value.key, placeholder, replacement.text);
    if (value.isString() && value.text == placeholder && !keepText) {
        // A text that is nothing but the placeholder takes the value's type, so numbers and lists can vary too.
        value.type = replacement.type;
        value.text = replacement.text;
        value.children = replacement.children;
    } else if (value.isString()) {
        value.text = replaceAll(value.text, placeholder, replacement.text);
    } else {
        for (Json& child : value.children) {
            substitute(child, placeholder, replacement,
                       child.key == "name" || child.key == "draw" || child.key == "id");
        }
    }
}

}  // namespace

std::vector<Json> repetitionsOf(const Json& entry, const std::string& valuesKey) {
    const Json* table = entry.find("each");
    if (!table) return {entry};
    if (table->members().empty()) table->fail("'each' is empty");

    Json pattern = entry;
    std::erase_if(pattern.children, [](const Json& member) { return member.key == "each"; });
    if (!valuesKey.empty() && !pattern.find(valuesKey)) pattern.add(valuesKey, Json::make(Json::Type::Object));
    // The first row sets the number of copies: {a: [1, 2], b: [3, 4]} makes two, with 1 and 3,
    // then 2 and 4.
    std::vector<Json> copies(table->children.front().array().size(), pattern);
    for (const Json& row : table->children) {
        if (row.array().size() != copies.size()) row.fail("the lists of 'each' differ in length");
        for (std::size_t i = 0; i < copies.size(); ++i) {
            substitute(copies[i], "{" + row.key + "}", row.children[i], false);
            if (valuesKey.empty()) continue;
            // Found in every copy, since the pattern was given this member above if it lacked it.
            Json& values = *std::ranges::find(copies[i].children, valuesKey, &Json::key);
            // A value that the entry sets itself is kept.
            if (!values.find(row.key)) values.add(row.key, row.children[i]);
        }
    }
    return copies;
}

}  // namespace baker
