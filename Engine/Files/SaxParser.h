#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

/// Hears an XML document piece by piece, in UTF-8. The views last only as long as the call.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(std::string_view name, std::span<const XmlAttribute> attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    /// All the text between two tags in one call, with references and CDATA resolved and comments left out.
    virtual void textHandler(std::string_view text) = 0;
};

/// Reads XML in UTF-8, UTF-16 or Latin-1 to a delegate. A document that is malformed, nested too deeply or declares
/// entities is refused with a warning that names it; the delegate may by then have heard its beginning.
class SaxParser {
public:
    explicit SaxParser(SaxDelegate& delegate) : delegate_(delegate) {}

    /// False when the document is refused. `name` is what the warning calls it.
    bool parse(std::string_view document, const std::string& name);
    bool parseFile(const std::string& path);

    /// Lets the delegate refuse the document that it is hearing; no further calls reach it.
    void refuse(std::string reason);

private:
    class Run;

    SaxDelegate& delegate_;
    std::string refusal_;
};

}  // namespace engine
