/*
 * Feeds a document to Expat and passes its elements and text on to the delegate. Any side can end
 * the reading by calling `refuse`: the handlers here, Expat's error check or the delegate. They
 * share `refusal_`, where a non-empty text means that the document is rejected and no more events
 * are delivered.
 */
#include "Engine/Files/SaxParser.h"

#include <expat.h>

#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Files/File.h"

namespace engine {
namespace {

/// Far beyond any real file, and shallow enough for the recursion of whoever walks the result.
constexpr int kDeepestNesting = 256;
/// Expat takes lengths as an int.
constexpr size_t kSliceBytes = 1 << 24;

}  // namespace

/// The reading of one document.
class SaxParser::Run {
public:
    explicit Run(SaxParser& owner) : owner_(owner), expat_(XML_ParserCreate(nullptr), XML_ParserFree) {
        XML_SetUserData(expat_.get(), this);
        XML_SetElementHandler(expat_.get(), handler<&Run::start>, handler<&Run::end>);
        XML_SetCharacterDataHandler(expat_.get(), handler<&Run::characters>);
        XML_SetEntityDeclHandler(expat_.get(), handler<&Run::entityDeclared>);
    }

    bool read(std::string_view document) {
        // The body runs once even for an empty document, so that Expat sees it and reports the
        // error.
        do {
            const std::string_view slice = document.substr(0, kSliceBytes);
            document.remove_prefix(slice.size());
            // The last argument marks the final slice. A document of 20971520 bytes goes in as
            // 16777216 and then 4194304, and only the second is final.
            if (XML_Parse(expat_.get(), slice.data(), static_cast<int>(slice.size()), document.empty()) !=
                XML_STATUS_OK) {
                // Expat also reports an error when a handler stopped it; `refuse` keeps the first
                // reason, so the handler's own is not lost.
                owner_.refuse(XML_ErrorString(XML_GetErrorCode(expat_.get())));
            }
        } while (!document.empty() && !isRefused());
        return !isRefused();
    }

    unsigned long line() const { return XML_GetCurrentLineNumber(expat_.get()); }

private:
    // Wraps a member function as the plain function Expat calls, with the `Run` as user data.
    template <auto Member, typename... Arguments>
    static void handler(void* userData, Arguments... arguments) {
        Run& run = *static_cast<Run*>(userData);
        // Expat may still deliver some events after it has been told to stop.
        if (run.isRefused()) return;
        (run.*Member)(arguments...);
        if (run.isRefused()) XML_StopParser(run.expat_.get(), XML_FALSE);
    }

    bool isRefused() const { return !owner_.refusal_.empty(); }

    void start(const char* name, const char** attributes) {
        flushText();
        if (++depth_ > kDeepestNesting) owner_.refuse("nested too deeply");
        attributes_.clear();
        // Expat lists names and values in turn and ends them with a null pointer.
        for (; *attributes; attributes += 2) attributes_.push_back({attributes[0], attributes[1]});
        // The text just flushed may have made the delegate refuse, so this is checked again before
        // the element is passed on.
        if (!isRefused()) owner_.delegate_.startElement(name, attributes_);
    }

    void end(const char* name) {
        flushText();
        --depth_;
        if (!isRefused()) owner_.delegate_.endElement(name);
    }

    // Expat may deliver one run of text in pieces, for instance around "&amp;". They are gathered
    // until the next tag, so "a&amp;b" reaches the delegate as a single "a&b".
    void characters(const char* text, int length) { text_.append(text, static_cast<size_t>(length)); }

    // Declared entities can expand to far more text than the document holds, so the declaration
    // alone ends the reading.
    void entityDeclared(const char*, int, const char*, int, const char*, const char*, const char*, const char*) {
        owner_.refuse("it declares an entity");
    }

    void flushText() {
        if (!text_.empty()) owner_.delegate_.textHandler(text_);
        text_.clear();
    }

    SaxParser& owner_;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat_;
    std::vector<XmlAttribute> attributes_;
    std::string text_;
    int depth_ = 0;
};

bool SaxParser::parse(std::string_view document, const std::string& name) {
    // Clearing the old reason lets one parser read several documents in turn.
    refusal_.clear();
    Run run(*this);
    if (run.read(document)) return true;
    logWarning("Refused %s at line %lu: %s", name.c_str(), run.line(), refusal_.c_str());
    return false;
}

bool SaxParser::parseFile(const std::string& path) {
    const std::optional<std::string> document = readFile(path);
    return document && parse(*document, path);
}

void SaxParser::refuse(std::string reason) {
    // The first reason wins, as later ones are often only its consequences. An empty reason is
    // replaced, because an empty `refusal_` would mean that nothing was refused.
    if (refusal_.empty()) refusal_ = reason.empty() ? "it is not what was expected" : std::move(reason);
}

}  // namespace engine
