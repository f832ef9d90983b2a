#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Prelude.h"

namespace ombrelast {

struct XmlAttribute {
    const char* name = nullptr;
    const char* value = nullptr;
    XmlAttribute* next = nullptr;
};

/// Its texts lie in the reader's buffer, and last as long as the reader does.
struct XmlElement {
    const char* name = nullptr;
    /// Trimmed. Null when there is none, and once a child has been closed by a closing tag.
    char* text = nullptr;
    XmlAttribute* firstAttribute = nullptr;
    XmlElement* parent = nullptr;
    XmlElement* firstChild = nullptr;
    XmlElement* lastChild = nullptr;
    XmlElement* nextSibling = nullptr;
    XmlElement* previousSibling = nullptr;
};

enum class XmlError {
    DataIsNil = 1,
    DecodeFailure,
    MemoryAllocation,
    FileNotFound,
    ElementIsNil,
    ElementNameIsNil,
    ElementNotFound,
    ElementTextIsNil,
    AttributeIsNil,
    AttributeNameIsNil,
    AttributeNotFound,
    ParameterNameIsNil,
};

/// The small XML reader behind the Spriter files. It cuts its own copy of a document into names, values and texts in
/// one pass. It validates nothing and decodes no entities; a damaged document gives the tree up to the damage.
class XmlReader : public Object {
public:
    using Text = std::optional<std::string>;

    static Ref<XmlReader> create() { return make<XmlReader>(); }

    /// False when the file cannot be read.
    bool initWithXMLFile(const std::string& path, std::string& error);
    /// False for an empty text.
    bool initWithXMLString(std::string_view text, std::string& error);
    /// Drops the document and makes room for another, to be parsed by `decodeBytes`. Always answers 0.
    int allocateBytesOfLength(std::size_t length, std::string& error);
    /// The same, answering the buffer.
    char* mallocateBytesOfLength(std::size_t length, std::string& error);
    void decodeBytes();

    /// Null when the document has no element.
    const XmlElement* getRootElement() const { return root_; }
    /// Whether the parse went to the end of the document and found every element closed, as in a whole file; a file
    /// that breaks off gives a tree all the same.
    bool isComplete() const { return complete_; }
    static std::string errorWithCode(XmlError code);

    // Null is allowed everywhere, and gives nothing.

    static const XmlElement* childElementNamed(std::string_view name, const XmlElement* element);
    static const XmlElement* nextSiblingNamed(std::string_view name, const XmlElement* element);
    /// Empty when there is no such attribute.
    static std::string valueOfAttributeNamed(std::string_view name, const XmlElement* element);
    static Text elementName(const XmlElement* element);
    static Text textForElement(const XmlElement* element);
    static Text attributeName(const XmlAttribute* attribute);
    static Text attributeValue(const XmlAttribute* attribute);

    // These say why they give nothing, and leave `error` alone otherwise. An element's name, its text and the value of
    // a named attribute count as missing when they are empty.

    static const XmlElement* childElementNamed(std::string_view name, const XmlElement* element, std::string& error);
    static const XmlElement* nextSiblingNamed(std::string_view name, const XmlElement* element, std::string& error);
    static Text valueOfAttributeNamed(std::string_view name, const XmlElement* element, std::string& error);
    static Text elementName(const XmlElement* element, std::string& error);
    static Text textForElement(const XmlElement* element, std::string& error);
    static Text attributeName(const XmlAttribute* attribute, std::string& error);
    static Text attributeValue(const XmlAttribute* attribute, std::string& error);

private:
    static constexpr std::size_t kBlockSize = 100;
    using XmlElementBlock = std::array<XmlElement, kBlockSize>;
    using XmlAttributeBlock = std::array<XmlAttribute, kBlockSize>;

    XmlElement& nextAvailableElement();
    XmlAttribute& nextAvailableAttribute();
    XmlElement& openElement(char* tag, XmlElement* parent);
    void scanAttributes(char* cursor, XmlElement& element);

    std::string bytes_;
    XmlElement* root_ = nullptr;
    std::vector<std::unique_ptr<XmlElementBlock>> elementBlocks_;
    std::vector<std::unique_ptr<XmlAttributeBlock>> attributeBlocks_;
    std::size_t elementCount_ = 0;
    std::size_t attributeCount_ = 0;
    bool complete_ = false;
};

}  // namespace ombrelast
