/*
 * Converts between XML property lists and `Value` trees, and keeps the game's own lists parsed.
 * For reading, `Reader` receives the parser's events, holds the open containers on a stack and
 * moves each one into its parent when it ends. For writing, `writeValue` walks the tree
 * recursively and the finished text goes to `writeFileSafely`. `loadPropertyList` adds a cache
 * over this, while `readPropertyList` goes to the file each time.
 */
#include "Engine/Files/PropertyList.h"

#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Engine/Files/File.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/SaxParser.h"

namespace engine {
namespace {

/// Less than the XML parser allows, so that a list that came without its <plist> can be read again once it is saved.
constexpr size_t kDeepestNesting = 200;

/// Builds the value of a property list from its elements, and refuses any that is out of place.
class Reader : public SaxDelegate {
public:
    Value read(std::string_view document, const std::string& name) {
        // After a refusal the half-built tree is dropped, so callers never see part of a list.
        return parser_.parse(document, name) ? std::move(root_) : Value();
    }

private:
    // A container that has started but not ended. It is kept outside its parent until then, so no
    // reference into a growing parent is needed.
    struct Container {
        Value value;
        std::optional<std::string> key = {};  // of a dictionary's entry whose value has not ended yet
    };

    static bool isScalar(std::string_view element) {
        return element == "string" || element == "integer" || element == "real" || element == "true" ||
               element == "false" || element == "date" || element == "data";
    }

    bool expectsKey() const { return !open_.empty() && open_.back().value.isDictionary() && !open_.back().key; }

    bool mayStart(std::string_view element) const {
        // Nothing may start inside a key or scalar, nor after the outermost value is complete.
        if (text_ || !root_.isNull()) return false;
        if (element == "plist") return open_.empty();
        // A dictionary alternates: without a waiting key it takes only <key>, and with one it
        // takes only a value. In an array <key> falls through to the last line and is refused.
        if (expectsKey()) return element == "key";
        return element == "dict" || element == "array" || isScalar(element);
    }

    void startElement(std::string_view name, std::span<const XmlAttribute>) override {
        if (!mayStart(name)) {
            parser_.refuse("<" + std::string(name.substr(0, 40)) + "> is out of place");
        } else if (open_.size() > kDeepestNesting) {
            parser_.refuse("nested too deeply");
        } else if (name == "dict") {
            open_.push_back({Value::dictionary()});
        } else if (name == "array") {
            open_.push_back({Value::array()});
        } else if (name != "plist") {
            // The text is present though still empty, so <string></string> gives "" and
            // `endElement` can tell a scalar from a container.
            text_.emplace();
        }
    }

    void textHandler(std::string_view text) override {
        // Text outside a key or scalar, such as the indentation between elements, is dropped.
        if (text_) text_->append(text);
    }

    // Start and end tags are already known to match, and `mayStart` let through only what fits.
    // That is why `open_.back()` can be used for a key or a container without a check.
    void endElement(std::string_view name) override {
        if (name == "plist") {
            if (root_.isNull()) parser_.refuse("it holds no value");
        } else if (name == "key") {
            open_.back().key = std::exchange(text_, std::nullopt);
        } else if (text_) {
            std::string text = *std::exchange(text_, std::nullopt);
            // For <true/> and <false/> the element's name decides, giving "1" or "0"; other
            // scalars keep their text unchanged.
            add(name == "true" || name == "false" ? Value(name == "true") : Value(std::move(text)));
        } else if (open_.back().key) {
            parser_.refuse("a key has no value");
        } else {
            // The value is moved out before the pop destroys its holder. The pop must precede
            // `add`, which takes the last open container as the parent.
            Value container = std::move(open_.back().value);
            open_.pop_back();
            add(std::move(container));
        }
    }

    void add(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Container& parent = open_.back(); parent.key) {
            // Taking the key out makes the dictionary expect a key again. If a key occurs twice,
            // the later value replaces the earlier one in its place.
            parent.value.set(*std::exchange(parent.key, std::nullopt), std::move(value));
        } else {
            parent.value.append(std::move(value));
        }
    }

    SaxParser parser_{*this};
    std::vector<Container> open_;
    std::optional<std::string> text_;  // present inside a key or a scalar
    Value root_;
};

/// Leaves out what XML cannot hold at all, since one such character would make the whole file unreadable.
std::string escaped(std::string_view text) {
    std::string result;
    for (char32_t character : decodeUtf8(text)) {
        switch (character) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            // An XML parser turns a bare carriage return into a line feed, so it is written as a
            // reference to survive reading.
            case '\r': result += "&#13;"; break;
            case '\n':
            case '\t': result += static_cast<char>(character); break;
            case 0xFFFE:
            case 0xFFFF: break;
            default:
                // Other control characters are dropped: a text of "a", character 1 and "<b" is
                // written as "a&lt;b".
                if (character >= ' ') result += encodeUtf8({&character, 1});
        }
    }
    return result;
}

// Every text is written as <string>, numbers and booleans included, which loads as the same
// `Value`. Null writes nothing, so a null item in an array disappears and later items move up when
// the list is read back.
void writeValue(const Value& value, size_t depth, std::string& document) {
    const auto line = [&](size_t indent, const std::string& text) { document.append(indent, '\t') += text + '\n'; };
    if (value.isText()) {
        line(depth, "<string>" + escaped(value.asString()) + "</string>");
    } else if (value.isArray()) {
        line(depth, "<array>");
        for (const Value& item : value.items()) writeValue(item, depth + 1, document);
        line(depth, "</array>");
    } else if (value.isDictionary()) {
        line(depth, "<dict>");
        for (const auto& [key, item] : value.entries()) {
            // The key of a null value is left out along with it, since `Reader` refuses a key
            // without a value.
            if (!item.isNull()) line(depth + 1, "<key>" + escaped(key) + "</key>");
            writeValue(item, depth + 1, document);
        }
        line(depth, "</dict>");
    }
}

std::unordered_map<std::string, Value>& contentByPath() {
    static std::unordered_map<std::string, Value> lists;
    return lists;
}

}  // namespace

Value loadPropertyList(const std::string& name) {
    const std::optional<std::string> path = FileSystem::shared().require(name);
    if (!path) return {};
    // The cache goes by full path, so different names that lead to one file share one parse. A
    // damaged list stays cached as null: it is not parsed again, but each load reports it.
    const auto [list, isNew] = contentByPath().try_emplace(*path);
    if (isNew) list->second = readPropertyList(*path);
    if (list->second.isNull()) reportProblem("Damaged property list %s", name.c_str());
    return list->second;
}

void purgePropertyListCache() {
    contentByPath().clear();
}

Value readPropertyList(const std::string& path) {
    const std::optional<std::string> document = readFile(path);
    return document ? parsePropertyList(*document, path) : Value();
}

bool writePropertyList(const Value& root, const std::string& path) {
    // A document without a value would be refused when read back, so the existing file is left as
    // it is.
    if (root.isNull()) {
        logWarning("Cannot write %s: there is nothing to put in it", path.c_str());
        return false;
    }
    return writeFileSafely(path, formatPropertyList(root));
}

Value parsePropertyList(std::string_view document, const std::string& name) {
    return Reader().read(document, name);
}

std::string formatPropertyList(const Value& root) {
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(root, 0, document);
    return document + "</plist>\n";
}

}  // namespace engine
