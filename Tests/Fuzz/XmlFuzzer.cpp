// The input is a document for the Spriter files' XML reader. Its tree is well linked, and its texts end in time.

#include "Classes/Extensions/Spriter/XmlReader.h"
#include "Tests/Fuzz/Harness.h"

namespace ombrelast::fuzzing {

void testInput(std::string_view input) {
    XmlReader reader;
    std::string error;
    reader.initWithXMLString(input, error);
    if (!reader.getRootElement()) return;

    std::size_t bytes = 0;
    const auto count = [&](const XmlReader::Text& text) { bytes += text.value_or("").size(); };
    // The elements still to visit are kept in a list, not in recursive calls, so deep nesting
    // cannot exhaust the call stack.
    for (std::vector pending{reader.getRootElement()}; !pending.empty();) {
        const XmlElement* element = pending.back();
        pending.pop_back();
        count(XmlReader::elementName(element));
        count(XmlReader::textForElement(element));
        for (const XmlAttribute* attribute = element->firstAttribute; attribute; attribute = attribute->next) {
            count(XmlReader::attributeName(attribute));
            count(XmlReader::attributeValue(attribute));
        }
        const XmlElement* previous = nullptr;
        for (const XmlElement* child = element->firstChild; child; child = child->nextSibling) {
            require(child->parent == element && child->previousSibling == previous, "links go both ways");
            pending.push_back(previous = child);
        }
        // Without children, previous is still null, and so must lastChild be.
        require(element->lastChild == previous, "the last child is the last");
    }
    // Each byte of the input may belong to one text at most. For <a b="c"/> the sum is 3 of 10
    // bytes; a text that ran on into the next would count bytes twice.
    require(bytes <= input.size(), "no two texts overlap");
}

}  // namespace ombrelast::fuzzing
