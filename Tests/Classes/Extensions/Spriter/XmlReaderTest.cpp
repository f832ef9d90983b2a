/*
 * Checks an XML reader that has to make the best of broken input, by flattening the element tree
 * it builds into one line of text and comparing that with the expected line. The tests go from
 * whole and damaged documents to ones cut off at each length, then to the lookups by name and the
 * error messages they leave.
 */
#include "Classes/Extensions/Spriter/XmlReader.h"

#include "Tests/Support/EngineTest.h"

namespace ombrelast {
namespace {

/// name[attribute=value]{text}(children)
std::string outline(const XmlElement* element) {
    if (!element) return "";
    std::string text = element->name;
    for (const XmlAttribute* attribute = element->firstAttribute; attribute; attribute = attribute->next)
        text += format("[%s=%s]", attribute->name, attribute->value);
    // Only a null text is left out: an element that has an empty text is written with {}, so "a{}"
    // and "a" are different trees.
    if (element->text) text += format("{%s}", element->text);
    for (const XmlElement* child = element->firstChild; child; child = child->nextSibling)
        text += "(" + outline(child) + ")";
    return text;
}

std::string outlineOf(std::string_view document) {
    XmlReader reader;
    std::string error;
    reader.initWithXMLString(document, error);
    // The outline becomes a string of its own here, before the reader goes out of scope.
    return outline(reader.getRootElement());
}

TEST(XmlReaderTest, BuildsTheTreeOfSoundAndDamagedDocuments) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<?xml version="1.0"?><a x = "1" y='"2"'/>)", R"(a[x=1][y="2"])"},
        {"<r><a/><b/></r>", "r(a)(b)"},
        {R"(<a x=1 y="2"/>)", "a[x=2]"},
        {R"(<a x="<![CDATA[">]]>&amp;" y="open/>)", R"(a[x=">&amp;])"},
        {R"(<a x="1>2"/><b/>)", R"(a{2"/>}(b))"},
        {"<a> word </a>", "a{word}"},
        {"<a> \n </a>", "a{}"},
        {"<a>lost<b>kept</wrong></a>", "a(b{kept})"},
        {"<a>kept <b/></a>", "a{kept}(b)"},
        {"<a>1<![CDATA[<2>]]>3<![CDATA[4]]></a>", "a{1<2>34}"},
        {"<a>1<!-- <b> -->2</a>", "a{1<!-- <b> -->2}"},
        {"</x><a/><second/>", "a"},
        {"<a><b/><!-- open <c/></a>", "a{}(b)"},
        {"<a><b/><![CDATA[ open <c/></a>", "a{}(b)"},
        {"<a><b/><![CDATA[last]]>", "a{}(b)"},
        {"<a", ""},
        {"", ""},
    };
    // A value is the next quoted text, so x=1 y="2" gives x the value 2. A tag ends at the first >
    // outside CDATA, even within quotes: x="1>2" loses its attribute and leaves 2"/> as text.
    for (const auto& [document, tree] : cases) EXPECT_EQ(outlineOf(document), tree) << document;
}

TEST(XmlReaderTest, EveryTruncationKeepsTheRootOnceItsTagIsWhole) {
    const std::string document = R"(<r a="<![CDATA[x]]>"><!-- c --><f n='1'/><t> <![CDATA[y]]> </t></r>)";
    const std::size_t rootTagLength = document.find("<!--");
    for (std::size_t length = 0; length <= document.size(); ++length) {
        // The root's tag is 21 characters long. With 19 of them the > that ends the CDATA section
        // has been read, and it must not be taken for the end of the tag.
        EXPECT_EQ(outlineOf(document.substr(0, length)).starts_with("r[a=x]"), length >= rootTagLength) << length;
    }
}

TEST(XmlReaderTest, TellsAWholeDocumentFromOneThatBreaksOff) {
    const std::pair<const char*, bool> cases[] = {
        {"<r><a/></r>", true},
        {"<r/>", true},
        {"<r></wrong>", true},
        {"<r/>\n<!-- end -->\n", true},
        {"</x><r><a></a></r></y>", true},
        {"<r><a/>", false},
        {"<r><a></a", false},
        {"<r><a x='1'", false},
        {"<r><![CDATA[open", false},
        {"", false},
    };
    for (const auto& [document, complete] : cases) {
        XmlReader reader;
        std::string error;
        reader.initWithXMLString(document, error);
        // What counts is that the root was closed, by whatever name; stray closing tags before or
        // after it change nothing.
        EXPECT_EQ(reader.isComplete(), complete) << document;
    }

    const std::string whole = R"(<r a="1"><f n='1'/><t> y </t></r>)";
    for (std::size_t length = 1; length < whole.size(); ++length) {
        XmlReader reader;
        std::string error;
        reader.initWithXMLString(whole.substr(0, length), error);
        EXPECT_FALSE(reader.isComplete()) << length;
    }
}

TEST(XmlReaderTest, NavigatesAcrossBlocksAndSaysWhatIsMissing) {
    std::string document = "<r empty=''>";
    for (int i = 0; i < 250; ++i) document += format("<e n='%d'/>", i);
    XmlReader reader;
    std::string error;
    ASSERT_TRUE(reader.initWithXMLString(document, error));
    const XmlElement* root = reader.getRootElement();

    int count = 0;
    for (auto* e = XmlReader::childElementNamed("e", root); e; e = XmlReader::nextSiblingNamed("e", e, error))
        EXPECT_EQ(XmlReader::valueOfAttributeNamed("n", e), std::to_string(count++));
    EXPECT_EQ(count, 250);
    // The message comes from the last lookup, the one that ended the loop.
    EXPECT_EQ(error, "Element not found");

    EXPECT_FALSE(XmlReader::childElementNamed("x", root, error));
    EXPECT_EQ(error, "Element is nil");
    // An attribute that is there but empty is answered as not found.
    EXPECT_FALSE(XmlReader::valueOfAttributeNamed("empty", root, error));
    EXPECT_EQ(error, "Attribute not found");
    EXPECT_EQ(XmlReader::valueOfAttributeNamed("n", nullptr), "");
    EXPECT_FALSE(reader.initWithXMLFile("/no/such.scml", error));
    EXPECT_EQ(error, "File not found in bundle");
}

}  // namespace
}  // namespace ombrelast
