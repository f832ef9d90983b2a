/*
 * Parses XML in place: the text is copied into `bytes_`, and `decodeBytes` cuts it up by writing
 * zero bytes over markup, while its element and attribute records point into that buffer. The
 * records come from fixed blocks that do not move, so the links between them hold as the tree
 * grows. Loading another document drops buffer and records together, so no element of the earlier
 * one may be used afterwards. The lookups are static and only walk the finished tree; those that
 * take an `error` report through `fail`.
 */
#include "Classes/Extensions/Spriter/XmlReader.h"

#include <cctype>
#include <cstring>

// The buffer ends with a zero byte, and no search or shift here goes past one.

namespace ombrelast {
namespace {

constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";
constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";

// The cast matters for bytes above 127: where `char` is signed they are negative, and
// `std::isspace` is undefined for such values.
bool isSpace(char byte) {
    return std::isspace(static_cast<unsigned char>(byte)) != 0;
}

// The comparison stops at the zero byte, so a prefix longer than the rest of the text is just a
// mismatch.
bool startsWith(const char* text, std::string_view prefix) {
    return std::strncmp(text, prefix.data(), prefix.size()) == 0;
}

/// Just past the next `marker`; null when there is none.
char* skipPast(char* cursor, std::string_view marker) {
    for (; *cursor; ++cursor) {
        if (*cursor == marker.front() && startsWith(cursor, marker)) return cursor + marker.size();
    }
    return nullptr;
}

/// The next of the `bytes` that is neither in a CDATA section nor its start; null when there is none.
char* findOutsideCdata(char* cursor, std::string_view bytes) {
    while (cursor && *cursor) {
        // This is tested before `bytes`, since the section's own '<' would otherwise count as a
        // find. A section that never closes makes the cursor null, and so the answer.
        if (*cursor == '<' && startsWith(cursor, kCdataStart)) {
            cursor = skipPast(cursor + kCdataStart.size(), kCdataEnd);
        } else if (bytes.find(*cursor) != bytes.npos) {
            return cursor;
        } else {
            ++cursor;
        }
    }
    return nullptr;
}

/// Takes the markers out of a stretch whose CDATA sections are all closed, and answers its new end.
char* unwrapCdata(char* begin, char* end) {
    // `out` never overtakes `begin`, so the stretch can be rewritten in place: `a<![CDATA[b]]>c`
    // becomes `abc`, and the answer points just past the c. The bytes from there to `end` are
    // leftovers, which the caller must overwrite.
    char* out = begin;
    while (begin < end) {
        if (*begin != '<' || !startsWith(begin, kCdataStart)) {
            *out++ = *begin++;
            continue;
        }
        const char* content = begin + kCdataStart.size();
        begin = skipPast(begin + kCdataStart.size(), kCdataEnd);
        const std::size_t length = begin - kCdataEnd.size() - content;
        // Source and target overlap when the content is longer than the distance it moves, which
        // `memcpy` does not allow.
        std::memmove(out, content, length);
        out += length;
    }
    return out;
}

/// Null for a text without a single byte.
char* trimmed(char* text) {
    // A text of blanks alone passes this test and comes out as an empty string, not as null.
    if (!text || !*text) return nullptr;
    while (isSpace(*text)) ++text;
    for (char* end = text + std::strlen(text); end > text && isSpace(end[-1]);) *--end = '\0';
    return text;
}

/// Answers the element that is open afterwards.
XmlElement* closeElement(XmlElement& element) {
    // Text is trimmed only here, so an element that is still open when the document breaks off
    // keeps its blanks. In `<a>x<b>y</b></a>`, closing b leaves it "y" and takes the "x" from a.
    element.text = trimmed(element.text);
    if (element.parent) element.parent->text = nullptr;
    return element.parent;
}

template <class Block>
auto& takeRecord(std::vector<std::unique_ptr<Block>>& blocks, std::size_t& count) {
    // Records 0 to 99 fill the first block, and record 100 has index 0 again and starts the
    // second. The vector may move its pointers as it grows, but not the blocks, so references to
    // records stay good.
    const std::size_t index = count++ % std::tuple_size_v<Block>;
    if (index == 0) blocks.push_back(std::make_unique<Block>());
    return (*blocks.back())[index];
}

const XmlElement* firstNamed(std::string_view name, const XmlElement* element) {
    while (element && element->name != name) element = element->nextSibling;
    return element;
}

XmlReader::Text copyOf(const char* text) {
    // The copy lets the answer outlive the reader's buffer.
    return text ? XmlReader::Text(text) : std::nullopt;
}

template <class Result = XmlReader::Text>
Result fail(XmlError code, std::string& error) {
    error = XmlReader::errorWithCode(code);
    // The empty braces give false, null or no text, depending on `Result`.
    return {};
}

}  // namespace

bool XmlReader::initWithXMLFile(const std::string& path, std::string& error) {
    const std::optional<std::string> found = FileSystem::shared().find(path);
    const std::optional<std::string> bytes = found ? readFile(*found) : std::nullopt;
    if (!bytes) return fail<bool>(XmlError::FileNotFound, error);
    // An empty file still answers true here, with the message for missing data in `error`.
    initWithXMLString(*bytes, error);
    return true;
}

bool XmlReader::initWithXMLString(std::string_view text, std::string& error) {
    char* buffer = mallocateBytesOfLength(text.size(), error);
    // `error` was overwritten by the allocation, so a message left from an earlier call does not
    // count here.
    if (!error.empty()) return false;
    text.copy(buffer, text.size());
    decodeBytes();
    return true;
}

int XmlReader::allocateBytesOfLength(std::size_t length, std::string& error) {
    root_ = nullptr;
    elementBlocks_.clear();
    attributeBlocks_.clear();
    // The counts must fall back together with the blocks: `takeRecord` adds a block only at index
    // 0, and with an old count of 150 it would look into a list that has none.
    elementCount_ = attributeCount_ = 0;
    error = length == 0 ? errorWithCode(XmlError::DataIsNil) : "";
    try {
        bytes_.assign(length, '\0');
    } catch (const std::exception&) {
        bytes_.clear();
        error = errorWithCode(XmlError::MemoryAllocation);
    }
    return 0;
}

char* XmlReader::mallocateBytesOfLength(std::size_t length, std::string& error) {
    allocateBytesOfLength(length, error);
    // After a failed allocation the buffer is empty and no longer matches `length`, hence the
    // null. A length of 0 does match, so that case shows only in `error`.
    return bytes_.size() == length ? bytes_.data() : nullptr;
}

void XmlReader::decodeBytes() {
    // Set first, so that the early return for an unfinished tag leaves it false.
    complete_ = false;
    XmlElement* current = nullptr;
    char* cursor = bytes_.data();
    // In `<a k="1">hi</a>`, the first round opens a, with its attribute, and points its text at
    // "hi". The second round writes a zero over the next '<', which ends that text, and closes a.
    // Then there is no '<' left and the loop ends.
    while (cursor && (cursor = std::strchr(cursor, '<'))) {
        char* const start = cursor;
        if (startsWith(start, kCommentStart)) {
            cursor = skipPast(start + kCommentStart.size(), kCommentEnd);
            continue;
        }
        if (startsWith(start, kCdataStart)) {
            // The gap is filled with blanks, which fall away when the text is trimmed.
            cursor = findOutsideCdata(start, "<");
            // `<![CDATA[a<b]]>` becomes "a<b" and 12 blanks. The search goes on from the next tag,
            // beyond the moved content, so the '<' in it is not taken for markup.
            if (cursor) std::fill(unwrapCdata(start, cursor), cursor, ' ');
            continue;
        }

        char* const tag = start + 1;
        char* const end = findOutsideCdata(tag, "<>");
        if (!end) return;
        const bool selfClosing = end[-1] == '/';
        *start = *end = '\0';
        cursor = end + 1;

        // A closing tag ends the innermost open element, and is ignored when none is open.
        // Declarations, which start with '?' or '!', leave no record.
        if (*tag == '/') {
            if (current) current = closeElement(*current);
        } else if (*tag != '?' && *tag != '!') {
            XmlElement& element = openElement(tag, current);
            // An element that closes itself never becomes `current`, so what follows is attached
            // to its parent, whose text is kept.
            if (selfClosing) continue;
            if (*cursor != '>') element.text = cursor;
            current = &element;
        }
    }
    complete_ = current == nullptr;
}

XmlElement& XmlReader::openElement(char* tag, XmlElement* parent) {
    XmlElement& element = nextAvailableElement();
    element.name = tag;
    if (parent) {
        element.parent = parent;
        // The new element becomes the last child, and the one it displaces becomes its previous
        // sibling. The line below links it forward from that sibling or, for a first child, from
        // the parent.
        element.previousSibling = std::exchange(parent->lastChild, &element);
        (element.previousSibling ? element.previousSibling->nextSibling : parent->firstChild) = &element;
    }
    // A slash ends the name too, so `b/` gives "b" and no attributes.
    if (char* nameEnd = std::strpbrk(tag, " /\n")) {
        *nameEnd = '\0';
        scanAttributes(nameEnd + 1, element);
    }
    return element;
}

void XmlReader::scanAttributes(char* cursor, XmlElement& element) {
    // `link` is the pointer that the next attribute goes into, first the element's and then the
    // last attribute's `next`. This keeps document order without a special case for the first.
    XmlAttribute** link = &element.firstAttribute;
    while (true) {
        while (isSpace(*cursor)) ++cursor;
        if (!*cursor) return;
        char* const name = cursor++;
        while (*cursor && *cursor != '=' && !isSpace(*cursor)) ++cursor;
        // A name with nothing after it is dropped. The final slash in `<b k="1"/>` ends up here as
        // well.
        if (!*cursor) return;
        *cursor++ = '\0';

        char* const opening = std::strpbrk(cursor, "\"'");
        // The value ends at the same kind of quote that opened it, so `k="it's"` keeps its
        // apostrophe. Whatever stands between name and quote is skipped, so blanks around the '='
        // do no harm.
        char* const closing = opening ? findOutsideCdata(opening + 1, {opening, 1}) : nullptr;
        if (!closing) return;
        *unwrapCdata(opening + 1, closing) = '\0';
        cursor = closing + 1;

        XmlAttribute& attribute = nextAvailableAttribute();
        attribute = {name, opening + 1};
        *std::exchange(link, &attribute.next) = &attribute;
    }
}

XmlElement& XmlReader::nextAvailableElement() {
    XmlElement& element = takeRecord(elementBlocks_, elementCount_);
    // The first element opened after an allocation is the root. A second one at the top level has
    // no parent to link it and cannot be reached from the root.
    if (!root_) root_ = &element;
    return element;
}

XmlAttribute& XmlReader::nextAvailableAttribute() {
    return takeRecord(attributeBlocks_, attributeCount_);
}

std::string XmlReader::errorWithCode(XmlError code) {
    switch (code) {
        case XmlError::DataIsNil: return "Data is nil";
        case XmlError::DecodeFailure: return "Decode failure";
        case XmlError::MemoryAllocation: return "Unable to allocate memory";
        case XmlError::FileNotFound: return "File not found in bundle";
        case XmlError::ElementIsNil: return "Element is nil";
        case XmlError::ElementNameIsNil: return "Element name is nil";
        case XmlError::ElementNotFound: return "Element not found";
        case XmlError::ElementTextIsNil: return "Element text is nil";
        case XmlError::AttributeIsNil: return "Attribute is nil";
        case XmlError::AttributeNameIsNil: return "Attribute name is nil";
        case XmlError::AttributeNotFound: return "Attribute not found";
        case XmlError::ParameterNameIsNil: return "Parameter name is nil";
    }
    return "No Error Description!";
}

const XmlElement* XmlReader::childElementNamed(std::string_view name, const XmlElement* element) {
    return element ? firstNamed(name, element->firstChild) : nullptr;
}

// Together with `childElementNamed` this walks all children of one name: take the first, then pass
// each result back in until null.
const XmlElement* XmlReader::nextSiblingNamed(std::string_view name, const XmlElement* element) {
    return element ? firstNamed(name, element->nextSibling) : nullptr;
}

std::string XmlReader::valueOfAttributeNamed(std::string_view name, const XmlElement* element) {
    const XmlAttribute* attribute = element ? element->firstAttribute : nullptr;
    while (attribute && attribute->name != name) attribute = attribute->next;
    return attributeValue(attribute).value_or("");
}

XmlReader::Text XmlReader::elementName(const XmlElement* element) {
    return copyOf(element ? element->name : nullptr);
}

XmlReader::Text XmlReader::textForElement(const XmlElement* element) {
    return copyOf(element ? element->text : nullptr);
}

XmlReader::Text XmlReader::attributeName(const XmlAttribute* attribute) {
    return copyOf(attribute ? attribute->name : nullptr);
}

XmlReader::Text XmlReader::attributeValue(const XmlAttribute* attribute) {
    return copyOf(attribute ? attribute->value : nullptr);
}

const XmlElement* XmlReader::childElementNamed(std::string_view name, const XmlElement* element, std::string& error) {
    if (element && name.empty()) return fail<const XmlElement*>(XmlError::ParameterNameIsNil, error);
    const XmlElement* child = childElementNamed(name, element);
    return child ? child : fail<const XmlElement*>(XmlError::ElementIsNil, error);
}

const XmlElement* XmlReader::nextSiblingNamed(std::string_view name, const XmlElement* element, std::string& error) {
    if (!element) return fail<const XmlElement*>(XmlError::ElementIsNil, error);
    if (name.empty()) return fail<const XmlElement*>(XmlError::ParameterNameIsNil, error);
    const XmlElement* sibling = nextSiblingNamed(name, element);
    return sibling ? sibling : fail<const XmlElement*>(XmlError::ElementNotFound, error);
}

XmlReader::Text XmlReader::valueOfAttributeNamed(std::string_view name, const XmlElement* element, std::string& error) {
    if (!element) return fail(XmlError::ElementIsNil, error);
    if (name.empty()) return fail(XmlError::AttributeNameIsNil, error);
    const std::string value = valueOfAttributeNamed(name, element);
    return value.empty() ? fail(XmlError::AttributeNotFound, error) : value;
}

XmlReader::Text XmlReader::elementName(const XmlElement* element, std::string& error) {
    if (!element) return fail(XmlError::ElementIsNil, error);
    return element->name && *element->name ? element->name : fail(XmlError::ElementNameIsNil, error);
}

XmlReader::Text XmlReader::textForElement(const XmlElement* element, std::string& error) {
    if (!element) return fail(XmlError::ElementIsNil, error);
    // A text of blanks alone was trimmed to an empty string, so it is reported as missing here,
    // while the overload without `error` returns it as empty.
    return element->text && *element->text ? element->text : fail(XmlError::ElementTextIsNil, error);
}

XmlReader::Text XmlReader::attributeName(const XmlAttribute* attribute, std::string& error) {
    if (!attribute) return fail(XmlError::AttributeIsNil, error);
    return attribute->name ? attribute->name : fail(XmlError::AttributeNameIsNil, error);
}

XmlReader::Text XmlReader::attributeValue(const XmlAttribute* attribute, std::string& error) {
    return attribute ? attributeValue(attribute) : fail(XmlError::AttributeIsNil, error);
}

}  // namespace ombrelast
