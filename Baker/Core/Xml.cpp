/*
 * Builds a tree of elements from XML with expat's callbacks and offers lookup, editing and output
 * of that tree. Text is held as a child element with an empty tag, a convention on which parsing,
 * the removal of blanks and toString all rely. Comments are altered before expat sees them,
 * without shifting any line.
 */
#include "Baker/Core/Xml.h"

#include <expat.h>

#include <algorithm>
#include <memory>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

// The state shared by the callbacks, which reach it through expat's user data pointer. `open` is
// the stack of elements not yet closed, innermost last; its untagged bottom entry takes the root
// as a child, so there is a parent for each element that ends.
struct TreeBuilder {
    Location here() const { return {file, static_cast<int>(XML_GetCurrentLineNumber(parser))}; }

    static void start(void* data, const char* tag, const char** attributes) {
        auto& self = *static_cast<TreeBuilder*>(data);
        Element& element = self.open.emplace_back(Element{.tag = tag, .where = self.here()});
        // expat passes names and values in turns, ended by a null pointer.
        for (; *attributes; attributes += 2) element.attributes.emplace_back(attributes[0], attributes[1]);
    }

    static void end(void* data, const char*) {
        auto& open = static_cast<TreeBuilder*>(data)->open;
        // Moved out before the pop, which destroys the entry; afterwards the back of the stack is
        // the parent.
        Element element = std::move(open.back());
        open.pop_back();
        // Blanks between elements are layout, except where the element holds running text.
        if (element.tag != "text" && element.tag != "tspan") {
            // Done at the end tag, when the text is complete: expat may deliver one text in
            // several pieces, and a blank piece may belong to a longer text.
            std::erase_if(element.children, [](const Element& e) { return e.tag.empty() && trimmed(e.text).empty(); });
        }
        open.back().children.push_back(std::move(element));
    }

    static void characters(void* data, const char* text, int length) {
        auto& self = *static_cast<TreeBuilder*>(data);
        auto& siblings = self.open.back().children;
        // Starts a new text child only after an element or at the beginning, so pieces that follow
        // one another are joined and keep the line of the first.
        if (siblings.empty() || !siblings.back().tag.empty()) siblings.push_back({.where = self.here()});
        siblings.back().text.append(text, length);
    }

    XML_Parser parser;
    std::string file;
    std::vector<Element> open{Element{}};
};

/// XML forbids "--" in a comment, which is just how the comments of drawings name their variables.
std::string withHarmlessComments(std::string text) {
    for (auto start = text.find("<!--"); start != text.npos; start = text.find("<!--", start)) {
        start += 4;
        const auto end = std::min(text.find("-->", start), text.size());
        // Each hyphen becomes one blank, so "<!-- --size -->" turns into "<!--   size -->" with
        // the same length and line breaks, and expat's line numbers still fit the source. A
        // comment that is never closed is altered up to the end of the text.
        std::replace(text.data() + start, text.data() + end, '-', ' ');
    }
    return text;
}

}  // namespace

Element Element::parse(std::string_view source, const std::string& file) {
    const std::string text = withHarmlessComments(std::string(source));
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    TreeBuilder builder{parser.get(), file};
    // The parser keeps this address, so the builder has to stay in place until parsing is over.
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), TreeBuilder::start, TreeBuilder::end);
    XML_SetCharacterDataHandler(parser.get(), TreeBuilder::characters);
    // The final flag says that the whole document is in this call, so an element left open is an
    // error.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
        throw Error(builder.here(), XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    // Successful parsing means that there was a root element, so the bottom entry has a child to
    // take.
    return std::move(builder.open.front().children.front());
}

const std::string* Element::find(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::string Element::get(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

// The fallback covers only a missing attribute; one that is present but empty or not a number
// throws at the element's line.
double Element::number(std::string_view name, double fallback) const {
    const std::string* value = find(name);
    return value ? parseNumber(trimmed(*value), where) : fallback;
}

void Element::set(std::string_view name, std::string value) {
    for (auto& [key, old] : attributes) {
        if (key == name) {
            // Replaced in place, so the attribute keeps its position in the output; a new name
            // goes to the end.
            old = std::move(value);
            return;
        }
    }
    attributes.emplace_back(name, std::move(value));
}

std::string Element::take(std::string_view name) {
    // Copied before the erasing. A missing attribute gives an empty text, the same as an empty
    // one.
    std::string value = get(name);
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
    return value;
}

std::string Element::toString(int depth) const {
    const std::string indent(depth, '\t');
    std::string xml = indent + "<" + tag;
    for (const auto& [key, value] : attributes) xml += " " + key + "=\"" + escapeXml(value) + "\"";
    if (children.empty()) return xml + "/>\n";
    // Text is written right between the tags, since indentation or a line break would become part
    // of it.
    if (children.front().tag.empty()) return xml + ">" + escapeXml(children.front().text) + "</" + tag + ">\n";
    xml += ">\n";
    // Each level adds one tab, and each child ends its own line.
    for (const Element& child : children) xml += child.toString(depth + 1);
    return xml + indent + "</" + tag + ">\n";
}

}  // namespace baker
