/*
 * Implements a value that holds nothing, a text, or a shared array or dictionary. Reads go through
 * `asString`, `items`, `entries` and `find`, which fall back to static empties or a null pointer
 * when the kind does not match. Changes go through `ownArray` or `ownDictionary`, which first
 * convert the value to the right kind and give it contents of its own if others share them.
 * Numbers are formatted when stored and parsed again at each read.
 */
#include "Engine/Core/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

namespace engine {
namespace {

const Value kNull;

// Lets `positions` be searched with a string_view without building a string; the map's
// `std::equal_to<>` is needed for that too.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

template <typename Real>
std::string shortestText(Real number) {
    // The longest shortest form of a double, such as "-2.2250738585072014e-308", has 24
    // characters, so the conversion cannot run out of room.
    std::array<char, 32> buffer;
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr};
}

/// The numbers of a text laid out like `form`, in which "#" stands for a number; all zero when it is laid out
/// otherwise.
template <size_t Count>
std::array<float, Count> numbersInForm(std::string_view text, std::string_view form) {
    // `Count` must equal the number of "#" in `form`, since `count` is not checked against it.
    std::array<float, Count> numbers{};
    size_t count = 0;
    for (char expected : form) {
        // A number runs up to the next brace or comma, which stays in the text for the next
        // character of the form. For "{3,-4}" and "{#,#}", "3" is cut off first, then "," is
        // matched in ",-4}", then "-4" is cut off before "}".
        const size_t next = expected == '#' ? text.find_first_of("{},") : text.find_first_not_of(" \t\r\n");
        if (next == std::string_view::npos) return {};
        if (expected == '#') {
            numbers[count++] = parseFloat(text.substr(0, next));
            text.remove_prefix(next);
        } else if (text[next] == expected) {
            text.remove_prefix(next + 1);
        } else {
            return {};
        }
    }
    return numbers;
}

}  // namespace

int parseInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    // The copy supplies the terminating zero that a view may lack. strtoll stops at its own
    // limits, so even a number of thirty digits reaches the clamp with the right sign;
    // "3000000000" gives 2147483647.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

double parseDouble(std::string_view text) {
    static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const double number = strtod_l(std::string(text).c_str(), nullptr, kCLocale);
    // strtod also accepts "inf" and "nan" and turns "1e999" into infinity; all of these become 0.
    return std::isfinite(number) ? number : 0;
}

float parseFloat(std::string_view text) {
    using Limits = std::numeric_limits<float>;
    // Converting a double beyond a float's range is undefined, so it is clamped first: "1e300"
    // gives the largest float, while "1e999" has already become 0.
    return static_cast<float>(std::clamp<double>(parseDouble(text), Limits::lowest(), Limits::max()));
}

// `positions` maps each key to its index in `entries`. Both must change together, or lookups
// return the wrong entry.
struct Value::IndexedDictionary {
    Dictionary entries;
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> positions;
};

Value::Value(float number) : data_(shortestText(number)) {}

Value::Value(double number) : data_(shortestText(number)) {}

Value Value::array(Array items) {
    Value value;
    // `ownArray` makes the value an array even when `items` is empty, so the result is never null.
    value.ownArray() = std::move(items);
    return value;
}

Value Value::dictionary() {
    Value value;
    value.ownDictionary();
    return value;
}

Value Value::dictionary(std::initializer_list<Entry> entries) {
    Value value = dictionary();
    // A key listed twice keeps its first place and takes its last value.
    for (const Entry& entry : entries) value.set(entry.key, entry.value);
    return value;
}

const std::string& Value::asString() const& {
    static const std::string kEmpty;
    const auto* text = std::get_if<std::string>(&data_);
    return text ? *text : kEmpty;
}

int Value::asInt() const {
    return parseInt(asString());
}

double Value::asDouble() const {
    return parseDouble(asString());
}

float Value::asFloat() const {
    return parseFloat(asString());
}

bool Value::asBool() const {
    const std::string& text = asString();
    // The comparison is exact, so "0.0", "False" and " " all count as true.
    return !text.empty() && text != "0" && text != "false";
}

Point Value::asPoint() const {
    const auto [x, y] = numbersInForm<2>(asString(), "{#,#}");
    return {x, y};
}

Size Value::asSize() const {
    const Point extent = asPoint();
    return {extent.x, extent.y};
}

Rect Value::asRect() const {
    const auto [x, y, width, height] = numbersInForm<4>(asString(), "{{#,#},{#,#}}");
    return {Point{x, y}, Size{width, height}};
}

size_t Value::size() const {
    return isArray() ? items().size() : entries().size();
}

bool Value::contains(std::string_view key) const {
    return find(key) != nullptr;
}

const Value& Value::operator[](std::string_view key) const& {
    // A missing key and a key that holds null look alike here; `contains` tells them apart.
    const Value* value = find(key);
    return value ? *value : kNull;
}

const Value& Value::operator[](size_t index) const& {
    return index < items().size() ? items()[index] : kNull;
}

const Value::Array& Value::items() const& {
    static const Array kEmpty;
    return isArray() ? *std::get<SharedArray>(data_) : kEmpty;
}

const Value::Dictionary& Value::entries() const& {
    static const Dictionary kEmpty;
    return isDictionary() ? std::get<SharedDictionary>(data_)->entries : kEmpty;
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : entries()) keys.push_back(entry.key);
    return keys;
}

void Value::set(std::string_view key, Value value) {
    // `value` is a copy of its own, so it may come from an entry of this same dictionary.
    edit(key) = std::move(value);
}

Value& Value::edit(std::string_view key) {
    std::string ownKey(key);  // the view may point into this value
    IndexedDictionary& dictionary = ownDictionary();
    // The old size is the index the new entry will get: with two entries, a new key is mapped to 2
    // and then pushed to that place. For a known key nothing is inserted and the stored index is
    // used.
    const auto [position, isNew] = dictionary.positions.try_emplace(ownKey, dictionary.entries.size());
    if (isNew) dictionary.entries.push_back({std::move(ownKey), {}});
    return dictionary.entries[position->second].value;
}

void Value::remove(std::string_view key) {
    // Leaving early keeps a text from becoming an empty dictionary and shared contents from being
    // copied for nothing. It also ensures that the `find` below has a result, which `extract`
    // requires.
    if (!contains(key)) return;
    IndexedDictionary& dictionary = ownDictionary();
    const size_t removed = dictionary.positions.extract(dictionary.positions.find(key)).mapped();
    dictionary.entries.erase(dictionary.entries.begin() + static_cast<ptrdiff_t>(removed));
    // Entries behind the gap have moved down by one: after index 1 of three is removed, the key at
    // 2 must point to 1. This makes removal linear in the number of keys.
    for (auto& [name, position] : dictionary.positions) {
        if (position > removed) --position;
    }
}

void Value::append(Value item) {
    // Appending an array to itself is fine: the argument shares the contents, so `ownArray` splits
    // them and no cycle arises.
    ownArray().push_back(std::move(item));
}

Value& Value::edit(size_t index) {
    Array& array = ownArray();
    // With two items, index 4 grows the array to five, and items 2 to 4 start as null.
    if (index >= array.size()) array.resize(index + 1);
    return array[index];
}

void Value::removeAt(size_t index) {
    if (index >= items().size()) return;
    Array& array = ownArray();
    array.erase(array.begin() + static_cast<ptrdiff_t>(index));
}

bool Value::operator==(const Value& other) const {
    // Comparing kinds first keeps null apart from "". After that, the accessors of the other kinds
    // compare empty with empty. Numbers compare as text, so "1" and "1.0" differ.
    return data_.index() == other.data_.index() && asString() == other.asString() && items() == other.items() &&
           entries() == other.entries();
}

const Value* Value::find(std::string_view key) const {
    if (!isDictionary()) return nullptr;
    const IndexedDictionary& dictionary = *std::get<SharedDictionary>(data_);
    const auto position = dictionary.positions.find(key);
    return position == dictionary.positions.end() ? nullptr : &dictionary.entries[position->second].value;
}

Value::Array& Value::ownArray() {
    if (!isArray()) data_ = std::make_shared<Array>();
    auto& array = std::get<SharedArray>(data_);
    // The copy is one level deep: nested arrays and dictionaries stay shared until they are edited
    // in turn.
    if (array.use_count() > 1) array = std::make_shared<Array>(*array);
    return *array;
}

Value::IndexedDictionary& Value::ownDictionary() {
    if (!isDictionary()) data_ = std::make_shared<IndexedDictionary>();
    auto& dictionary = std::get<SharedDictionary>(data_);
    // Positions are indexes rather than pointers, so they stay right in the copy.
    if (dictionary.use_count() > 1) dictionary = std::make_shared<IndexedDictionary>(*dictionary);
    return *dictionary;
}

}  // namespace engine
