/*
 * Converts between Value trees and JSON text through jansson's own tree. Writing runs build and
 * then json_dumps; reading runs json_loadb and then toValue, with size checked before parsing and
 * depth during conversion. The jansson trees are owned by Json pointers, so early returns release
 * them.
 */
#include "Engine/Bridge/Json.h"

#include <jansson.h>

#include <cstdlib>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"

namespace engine {
namespace {

// 4 << 20 is 4,194,304 bytes; a text of exactly that length still passes.
constexpr size_t kLongestJsonBytes = 4 << 20;
/// Less than a property list may hold, so that whatever arrives can be saved and read back.
constexpr int kDeepestNesting = 128;

struct JsonDeleter {
    void operator()(json_t* json) const { json_decref(json); }
};
using Json = std::unique_ptr<json_t, JsonDeleter>;

std::string wellFormed(std::string_view text) {
    // Jansson returns null for a string that is not valid UTF-8, and the item would then be
    // missing from its container.
    return encodeUtf8(decodeUtf8(text));
}

Json build(const Value& value) {
    if (value.isText()) {
        const std::string text = wellFormed(value.asString());
        return Json(json_stringn(text.data(), text.size()));
    }
    if (value.isNull()) return Json(json_null());
    Json json(value.isArray() ? json_array() : json_object());
    // The _new calls take over the child's reference, hence release(); otherwise it would be
    // dropped twice.
    for (const Value& item : value.items()) json_array_append_new(json.get(), build(item).release());
    for (const auto& [key, item] : value.entries()) {
        json_object_set_new(json.get(), wellFormed(key).c_str(), build(item).release());
    }
    return json;
}

Value scalarValue(const json_t* json) {
    switch (json_typeof(json)) {
        case JSON_STRING: return json_string_value(json);
        case JSON_INTEGER: return json_integer_value(json);
        case JSON_REAL: return json_real_value(json);
        case JSON_TRUE: return true;
        case JSON_FALSE: return false;
        default: return {};
    }
}

/// Nothing when the nesting is too deep.
std::optional<Value> toValue(json_t* json, int depth) {
    if (!json_is_array(json) && !json_is_object(json)) return scalarValue(json);
    // The root is at depth 0, so 128 containers may nest. The 129th is refused even when empty,
    // while a scalar inside the 128th passes.
    if (depth == kDeepestNesting) return std::nullopt;

    Value container = json_is_array(json) ? Value::array() : Value::dictionary();
    // Jansson reports size 0 for an object here and no iterator for an array below, so only the
    // loop that fits the container runs.
    for (size_t index = 0; index < json_array_size(json); ++index) {
        std::optional<Value> item = toValue(json_array_get(json, index), depth + 1);
        if (!item) return std::nullopt;
        container.append(std::move(*item));
    }
    for (void* entry = json_object_iter(json); entry; entry = json_object_iter_next(json, entry)) {
        std::optional<Value> item = toValue(json_object_iter_value(entry), depth + 1);
        if (!item) return std::nullopt;
        container.set(json_object_iter_key(entry), std::move(*item));
    }
    return container;
}

std::nullopt_t refuse(const std::string& name, const char* reason) {
    logWarning("Refused %s: %s", name.c_str(), reason);
    return std::nullopt;
}

}  // namespace

std::string toJson(const Value& value) {
    // json_dumps returns memory from malloc, hence free. JSON_ENCODE_ANY allows a root that is
    // neither an array nor an object.
    const std::unique_ptr<char, decltype(&std::free)> text(json_dumps(build(value).get(), JSON_ENCODE_ANY), std::free);
    return text ? text.get() : "null";
}

std::optional<Value> parseJson(std::string_view json, const std::string& name) {
    if (json.size() > kLongestJsonBytes) return refuse(name, "it is too long");
    json_error_t error;
    // Takes an explicit length because a string_view need not end in a zero byte.
    const Json root(json_loadb(json.data(), json.size(), JSON_DECODE_ANY, &error));
    if (!root) return refuse(name, error.text);
    std::optional<Value> value = toValue(root.get(), 0);
    if (!value) return refuse(name, "nested too deeply");
    return value;
}

}  // namespace engine
