/*
 * Turns JSON text into a tree of values by recursive descent and reads typed values back out of
 * it. The parser consumes one shrinking view of the text and counts lines as it goes, which gives
 * values and faults their place. Numbers are checked while parsing but kept as text and converted
 * on access. Accessors check the type first and throw through fail, which names the value's own
 * place.
 */
#include "Baker/Core/Json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& file) : rest_(text), where_{file, 1} {}

    Json document() {
        Json result = value();
        skipBlanks();
        if (!rest_.empty()) throw Error(where_, "more text after the end of the value");
        return result;
    }

private:
    // Each nested list or object is one more level of recursion. The word null reaches no branch
    // that sets a type, so the result keeps its default, Null.
    Json value() {
        skipBlanks();
        Json result;
        result.where = where_;
        if (accept('{')) {
            // Set before the members are read, because addMember looks for duplicates with find,
            // which throws on anything but an object.
            result.type = Json::Type::Object;
            sequence('}', [&] { addMember(result); });
        } else if (accept('[')) {
            result.type = Json::Type::Array;
            sequence(']', [&] { result.children.push_back(value()); });
        } else if (accept('"')) {
            result.type = Json::Type::String;
            result.text = string();
        } else {
            result.text = word();
            if (result.text == "true" || result.text == "false") {
                result.type = Json::Type::Boolean;
            } else if (result.text != "null") {
                // Called only for its throw, as the spelling stays in text. A bare word such as
                // yes ends here with "'yes' is not a number".
                parseNumber(result.text, where_);
                result.type = Json::Type::Number;
            }
        }
        return result;
    }

    template <typename ReadItem>
    void sequence(char closer, ReadItem readItem) {
        // Testing for the closer before each item allows both an empty list and a trailing comma:
        // in [1, 2,] the last comma leads back here and ']' ends the loop.
        while (!accept(closer)) {
            readItem();
            if (accept(closer)) return;
            if (!accept(',')) throw Error(where_, std::string("expected ',' or '") + closer + "'");
        }
    }

    void addMember(Json& object) {
        // A bare key ends at the first character that word does not take, so a key with a blank or
        // a colon in it needs quotes.
        std::string key = accept('"') ? string() : word();
        if (object.find(key)) throw Error(where_, "the key '" + key + "' appears twice");
        if (!accept(':')) throw Error(where_, "expected ':' after '" + key + "'");
        object.children.push_back(value());
        object.children.back().key = std::move(key);
    }

    std::string word() {
        const auto end = std::ranges::find_if_not(
            rest_, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '-' || c == '+'; });
        std::string text(rest_.begin(), end);
        if (text.empty()) {
            throw Error(where_, rest_.empty() ? "the file ends early" : std::string("unexpected '") + rest_[0] + "'");
        }
        advance(text.size());
        return text;
    }

    std::string string() {
        std::string text;
        for (char c = nextInString(); c != '"'; c = nextInString()) {
            if (c == '\\') {
                text += escape();
            } else {
                text += c;
            }
        }
        return text;
    }

    std::string escape() {
        constexpr std::string_view kLetters = "\"\\/nrt", kMeanings = "\"\\/\n\r\t";
        const char letter = nextInString();
        // The two constants run in parallel: n is at index 3 of kLetters, and index 3 of kMeanings
        // is the line feed.
        if (const auto at = kLetters.find(letter); at != kLetters.npos) return {kMeanings[at]};
        unsigned code = 0;
        const char* digits = rest_.data();
        // The size is tested first so that from_chars stays inside the text. The end pointer then
        // proves that all four characters are hexadecimal digits: 00e9 gives 0xE9, while 0g00
        // stops after one digit and is refused.
        if (letter != 'u' || rest_.size() < 4 || std::from_chars(digits, digits + 4, code, 16).ptr != digits + 4) {
            throw Error(where_, "unknown escape in a text");
        }
        advance(4);
        return encodeUtf8(code);
    }

    char nextInString() {
        if (rest_.empty() || rest_[0] == '\n') throw Error(where_, "a text is not closed");
        const char c = rest_[0];
        // No line is counted here, since a line break inside a text has just been refused.
        rest_.remove_prefix(1);
        return c;
    }

    bool accept(char c) {
        // Blanks are skipped before the character but not after it, so the blanks that open a text
        // are kept.
        skipBlanks();
        if (!rest_.starts_with(c)) return false;
        advance(1);
        return true;
    }

    void skipBlanks() {
        while (!rest_.empty()) {
            if (std::isspace(static_cast<unsigned char>(rest_[0]))) {
                advance(1);
            } else if (rest_.starts_with("//")) {
                // Stops at the line break, which the blank case then counts; without one, find
                // gives npos and min limits the step to what is left.
                advance(std::min(rest_.find('\n'), rest_.size()));
            } else if (rest_.starts_with("/*")) {
                const auto end = rest_.find("*/");
                if (end == rest_.npos) throw Error(where_, "a comment is not closed");
                advance(end + 2);
            } else {
                return;
            }
        }
    }

    void advance(std::size_t count) {
        where_.line += static_cast<int>(std::ranges::count(rest_.substr(0, count), '\n'));
        rest_.remove_prefix(count);
    }

    std::string_view rest_;
    Location where_;
};

const Json& expect(const Json& value, Json::Type type, const std::string& what) {
    if (value.type != type) value.fail("expected " + what + (value.key.empty() ? "" : " for '" + value.key + "'"));
    return value;
}

}  // namespace

Json Json::parse(std::string_view text, const std::string& file) {
    return Parser(text, file).document();
}

Json Json::make(Type type, std::string text) {
    return {type, {}, std::move(text), {}, {}};
}

Json& Json::add(std::string name, Json value) {
    // Duplicates are not looked for here; find would return the first of them.
    value.key = std::move(name);
    children.push_back(std::move(value));
    return *this;
}

bool Json::boolean() const {
    return expect(*this, Type::Boolean, "true or false").text == "true";
}

double Json::number() const {
    return parseNumber(expect(*this, Type::Number, "a number").text, where);
}

int Json::integer() const {
    const double value = number();
    // 2.0 and 1e3 pass as 2 and 1000, while 2.5 does not. The range has to be checked before the
    // cast, which is undefined for a value that does not fit.
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max())
        fail("expected a whole number");
    return static_cast<int>(value);
}

const std::string& Json::string() const {
    return expect(*this, Type::String, "a text").text;
}

const std::vector<Json>& Json::array() const {
    return expect(*this, Type::Array, "a list").children;
}

const std::vector<Json>& Json::members() const {
    return expect(*this, Type::Object, "an object").children;
}

const Json* Json::find(std::string_view name) const {
    const auto found = std::ranges::find(members(), name, &Json::key);
    // The pointer leads into children, so it is good only until that list changes.
    return found == children.end() ? nullptr : &*found;
}

const Json& Json::at(std::string_view name) const {
    const Json* value = find(name);
    if (!value) fail("'" + std::string(name) + "' is missing");
    return *value;
}

bool Json::boolean(std::string_view name, bool fallback) const {
    // The fallback stands in only for a missing key; a value of the wrong type, null included,
    // still throws.
    const Json* value = find(name);
    return value ? value->boolean() : fallback;
}

double Json::number(std::string_view name, double fallback) const {
    const Json* value = find(name);
    return value ? value->number() : fallback;
}

int Json::integer(std::string_view name, int fallback) const {
    const Json* value = find(name);
    return value ? value->integer() : fallback;
}

std::string Json::string(std::string_view name, const std::string& fallback) const {
    const Json* value = find(name);
    return value ? value->string() : fallback;
}

void Json::allowKeys(std::initializer_list<std::string_view> names) const {
    for (const Json& member : members()) {
        if (std::ranges::find(names, member.key) == names.end()) member.fail("unknown key '" + member.key + "'");
    }
}

void Json::fail(const std::string& reason) const {
    throw Error(where, reason);
}

}  // namespace baker
