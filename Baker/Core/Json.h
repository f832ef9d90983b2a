#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Baker/Core/Error.h"

namespace baker {

/// A value of a JSON source. Unlike a general JSON library it remembers the line of every value and the spelling of
/// every number, and it accepts comments, trailing commas and bare keys. An accessor that meets the wrong type throws
/// an Error at the value's line.
struct Json {
    enum class Type { Null, Boolean, Number, String, Array, Object };

    static Json parse(std::string_view text, const std::string& file);
    /// For building values: an object's members get their keys from `add`.
    static Json make(Type type, std::string text = {});
    Json& add(std::string name, Json value);
    Json& add(std::string name, std::string value) {
        return add(std::move(name), make(Type::String, std::move(value)));
    }

    bool isNull() const { return type == Type::Null; }
    bool isNumber() const { return type == Type::Number; }
    bool isString() const { return type == Type::String; }
    bool isArray() const { return type == Type::Array; }
    bool isObject() const { return type == Type::Object; }

    bool boolean() const;
    double number() const;
    int integer() const;
    const std::string& string() const;
    const std::vector<Json>& array() const;
    /// An object's values in file order; each knows its `key`.
    const std::vector<Json>& members() const;

    /// Null when the object lacks the key.
    const Json* find(std::string_view name) const;
    /// Throws when the object lacks the key.
    const Json& at(std::string_view name) const;

    bool boolean(std::string_view name, bool fallback) const;
    double number(std::string_view name, double fallback) const;
    int integer(std::string_view name, int fallback) const;
    std::string string(std::string_view name, const std::string& fallback) const;

    /// Throws at the first key of the object that is not one of `names`, which catches misspellings.
    void allowKeys(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void fail(const std::string& reason) const;

    Type type = Type::Null;
    std::string key;   // empty outside an object
    std::string text;  // a string's characters, or a number or boolean as written
    std::vector<Json> children;
    Location where;
};

}  // namespace baker
