#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace engine {

/// Property-list data: nothing (null), a text, an array, or a dictionary that keeps its keys in the order they came.
///
/// Numbers and booleans are stored as text. Reading never fails and never inserts: whatever is missing or of another
/// kind reads as null, and null reads as empty, 0, false or the origin. Copies are cheap and independent; they share
/// their contents until one of them is changed.
///
///     float range = tower["Levels"][2]["Range"].asFloat();
///     profile.edit("TutorialsSeen").set("3", true);
///     for (const auto& [key, wins] : record.entries()) total += wins.asInt();
class Value {
public:
    struct Entry;
    using Array = std::vector<Value>;
    using Dictionary = std::vector<Entry>;

    Value() = default;
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    /// Decimal text; a boolean becomes "1" or "0".
    template <std::integral Integer>
    Value(Integer number) : data_(std::to_string(+number)) {}
    /// The shortest text that reads back as the same number.
    Value(float number);
    Value(double number);

    Value(const Value&) = default;
    Value(Value&& other) noexcept : data_(std::exchange(other.data_, {})) {}
    /// Takes its argument by value, so that `value = value["Child"]` is safe.
    Value& operator=(Value other) noexcept {
        data_.swap(other.data_);
        return *this;
    }

    static Value array(Array items = {});
    /// `Value::dictionary({{"Slot", 2}, {"Profile", profile}})`.
    static Value dictionary(std::initializer_list<Entry> entries);
    static Value dictionary();

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isArray() const { return std::holds_alternative<SharedArray>(data_); }
    bool isDictionary() const { return std::holds_alternative<SharedDictionary>(data_); }

    const std::string& asString() const&;
    std::string asString() && { return asString(); }
    /// The leading whole number, 0 when there is none; one beyond the range of an int reads as the nearest limit.
    int asInt() const;
    /// The leading number, with "." as the decimal point whatever the user's locale; 0 when there is none.
    double asDouble() const;
    float asFloat() const;
    /// False only for "", "0" and "false", and for what is not a text.
    bool asBool() const;
    /// "{x,y}", "{width,height}" and "{{x,y},{width,height}}"; all zero when the text has another form.
    Point asPoint() const;
    Size asSize() const;
    Rect asRect() const;

    /// The number of items or entries; 0 for a text or null.
    size_t size() const;
    bool empty() const { return size() == 0; }
    bool contains(std::string_view key) const;

    // The overloads for temporaries return copies, so that `for (... : load()["Waves"].items())` is safe.
    const Value& operator[](std::string_view key) const&;
    Value operator[](std::string_view key) && { return (*this)[key]; }
    const Value& operator[](size_t index) const&;
    Value operator[](size_t index) && { return (*this)[index]; }
    const Array& items() const&;
    Array items() && { return items(); }
    const Dictionary& entries() const&;
    Dictionary entries() &&;
    std::vector<std::string> keys() const;

    /// Replaces the value of a key in place, or adds the key at the end. What is not a dictionary becomes one first.
    void set(std::string_view key, Value value);
    /// The value of a key for changing, added as null when missing. Use the reference at once: it is good only until
    /// this value is next copied or changed.
    Value& edit(std::string_view key);
    void remove(std::string_view key);

    /// What is not an array becomes one first.
    void append(Value item);
    /// An item for changing, as `edit` of a key. A shorter array grows by null items.
    Value& edit(size_t index);
    void removeAt(size_t index);

    /// Dictionaries are equal when they hold the same entries in the same order.
    bool operator==(const Value& other) const;

private:
    struct IndexedDictionary;
    using SharedArray = std::shared_ptr<Array>;
    using SharedDictionary = std::shared_ptr<IndexedDictionary>;

    const Value* find(std::string_view key) const;
    Array& ownArray();
    IndexedDictionary& ownDictionary();

    std::variant<std::monostate, std::string, SharedArray, SharedDictionary> data_;
};

struct Value::Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

// Defined where an entry is complete, as clang needs it to be for copying the dictionary.
inline Value::Dictionary Value::entries() && {
    return entries();
}

/// The number at the start of a text, read as `Value::asInt` and `Value::asDouble` read it.
int parseInt(std::string_view text);
double parseDouble(std::string_view text);
float parseFloat(std::string_view text);

}  // namespace engine
