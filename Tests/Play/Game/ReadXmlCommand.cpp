// The command that shows what the reader of Spriter files makes of a file.

#include <ostream>

#include "Classes/Extensions/Spriter/XmlReader.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

/// Without recursion, since a file may nest to any depth.
int countElements(const XmlElement& root) {
    int count = 0;
    for (std::vector<const XmlElement*> waiting{&root}; !waiting.empty(); ++count) {
        const XmlElement* child = waiting.back()->firstChild;
        waiting.pop_back();
        for (; child; child = child->nextSibling) waiting.push_back(child);
    }
    return count;
}

const Command kReadXml("read xml", [](Driver& driver, Line& line) {
    const Ref<XmlReader> document = XmlReader::create();
    std::string error;
    document->initWithXMLString(readFile(line.file()).value_or(""), error);
    const XmlElement* root = document->getRootElement();
    driver.out() << (root ? format(R"({"elements": %d})", countElements(*root)) : "null") << '\n';
});

}  // namespace
}  // namespace ombrelast
