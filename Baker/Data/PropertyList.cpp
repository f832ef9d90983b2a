/*
 * Resolves the bases of a JSON source and writes the result as property list XML. A dictionary
 * with an "@base" member takes on the members of the dictionary that it names, and its own members
 * win. Nulls are dropped only after that, so a null can remove a member that a base supplies; one
 * still left in an array is refused by the writer. bakePropertyList runs the whole path, while
 * readers and writers elsewhere can use the two halves apart.
 */
#include "Baker/Data/PropertyList.h"

#include <algorithm>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

constexpr std::string_view kSuffix = ".plist.json";
constexpr int kDeepestBase = 16;

// Dictionaries on both sides merge member by member; anything else, arrays included, is replaced
// whole. Laying {b: {c: 5}} over {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 5, d: 3}}.
void merge(Json& base, const Json& changes) {
    for (const Json& change : changes.members()) {
        const auto old = std::ranges::find(base.children, change.key, &Json::key);
        if (old == base.children.end()) {
            base.children.push_back(change);
        } else if (old->isObject() && change.isObject()) {
            merge(*old, change);
        } else {
            *old = change;
        }
    }
}

// Children come first and keep the same depth: it counts the bases followed, not the nesting.
void applyBases(Job& job, Json& value, int depth) {
    for (Json& child : value.children) applyBases(job, child, depth);
    if (!value.isObject() || !value.find("@base")) return;

    const Json reference = value.at("@base");
    if (depth == kDeepestBase) reference.fail("bases refer to each other in a circle");
    // "Common#Button" names an entry of another file and "#Button" one of the file that holds the
    // reference. Without a '#' the whole file is the base.
    const auto hash = reference.string().find('#');
    const std::string name = reference.text.substr(0, hash);
    const std::string& here = reference.where.file;
    Json base = job.readJson(name.empty() ? here : resolvePath(here, name).append(kSuffix), reference.where);
    if (hash != std::string::npos) {
        const Json* entry = base.find(reference.text.substr(hash + 1));
        if (!entry) reference.fail("there is no '" + reference.text + "'");
        // The entry lies inside `base`, so it is copied before the assignment destroys what it
        // points into.
        base = Json(*entry);
    }
    if (!base.isObject()) reference.fail("a base must be a dictionary");
    // The base was read raw, so its own bases must be merged before its members are used.
    applyBases(job, base, depth + 1);

    std::erase_if(value.children, [](const Json& member) { return member.key == "@base"; });
    merge(base, value);
    value.children = std::move(base.children);
}

void dropNulls(Json& value) {
    if (value.isObject()) std::erase_if(value.children, [](const Json& member) { return member.isNull(); });
    for (Json& child : value.children) dropNulls(child);
}

// The cases that call fail rely on it not returning.
void appendXml(std::string& xml, const Json& value, int depth) {
    const std::string indent(depth, '\t');
    const auto leaf = [&](const std::string& tag, const std::string& text) {
        return "<" + tag + ">" + escapeXml(text) + "</" + tag + ">\n";
    };
    switch (value.type) {
        case Json::Type::Null: value.fail("a property list cannot hold null");
        case Json::Type::Boolean: xml += indent + "<" + value.text + "/>\n"; return;
        case Json::Type::String: xml += indent + leaf("string", value.text); return;
        case Json::Type::Number:
            // The number's own text decides: 3 is an integer, while 3.0 and 1e3 are reals.
            xml += indent + leaf(value.text.find_first_of(".eE") == std::string::npos ? "integer" : "real", value.text);
            return;
        case Json::Type::Array:
        case Json::Type::Object: break;
    }
    xml += indent + (value.isObject() ? "<dict>\n" : "<array>\n");
    for (const Json& child : value.children) {
        if (value.isObject()) xml += indent + "\t" + leaf("key", child.key);
        appendXml(xml, child, depth + 1);
    }
    xml += indent + (value.isObject() ? "</dict>\n" : "</array>\n");
}

bool isPlainNumber(std::string_view text) {
    return text.find_first_of("0123456789") != text.npos && text.find_first_not_of("0123456789.") == text.npos;
}

bool isAnyNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with('-')) text.remove_prefix(1);
    return isPlainNumber(text);
}

/// Refuses a range text, two numbers joined by a '-', unless both ends are non-negative numbers: the game cuts a
/// range at its first '-' after the first character, so a negative end would be misread.
void checkRanges(const Json& value) {
    const std::string_view text = value.text;
    // Starting at 1 leaves a lone "-5" alone. "-5-10" is cut at its second hyphen and refused for
    // its low end, and "1--5" for its high end.
    for (auto hyphen = value.isString() ? text.find('-', 1) : text.npos; hyphen != text.npos;
         hyphen = text.find('-', hyphen + 1)) {
        const std::string_view low = text.substr(0, hyphen), high = text.substr(hyphen + 1);
        if (!isAnyNumber(low) || !isAnyNumber(high)) continue;
        if (!isPlainNumber(low) || !isPlainNumber(high)) {
            value.fail("the range '" + value.text + "' needs two non-negative ends and no spaces");
        }
        return;
    }
    for (const Json& child : value.children) checkRanges(child);
}

}  // namespace

Json readPropertyList(Job& job, const std::string& path, const Location& wantedBy) {
    Json value = job.readJson(path, wantedBy);
    applyBases(job, value, 0);
    dropNulls(value);
    return value;
}

std::string toPropertyListXml(const Json& value) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    appendXml(xml, value, 0);
    return xml + "</plist>\n";
}

void bakePropertyList(Job& job) {
    const std::string& source = job.source();
    const Json value = readPropertyList(job, source);
    checkRanges(value);
    // Such a file is still resolved and checked, but gets no output of its own.
    if (fileNameOf(source).starts_with('_')) return;
    // Relies on the source ending in kSuffix: "a/b.plist.json" becomes "a/b.plist".
    job.write(source.substr(0, source.size() - kSuffix.size()) + ".plist", toPropertyListXml(value));
}

}  // namespace baker
