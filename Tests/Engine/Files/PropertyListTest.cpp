/*
 * Checks the property list reader and writer against XML from other tools, damaged documents and
 * awkward text. Scalars are read as text, so a list is compared with a Value built from strings. A
 * damaged document gives null as a whole, with a warning that names the file. loadPropertyList()
 * adds a cache on top, which lasts until it is purged.
 */
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PropertyListTest = EngineTest;

std::string repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

TEST_F(PropertyListTest, ReadsWhatOtherToolsWrite) {
    // Comments and CDATA split a text without ending it, and leading spaces count. Numbers keep
    // their spelling, as in "1.50", while true and false become "1" and "0".
    const Value list = parsePropertyList(R"(<?xml version="1.0"?>
        <!DOCTYPE plist SYSTEM "PropertyList.dtd">
        <plist version="1.0"><dict>
          <key>Sal<!-- split -->t &amp; tar</key><string> a<![CDATA[<b>]]>&#233;&#x21;</string>
          <key>Numbers</key><array><integer>-4</integer><real>1.50</real><true/><false/><string/></array>
          <key></key><dict/>
        </dict></plist>)",
                                         "test");
    EXPECT_EQ(list, Value::dictionary({{"Salt & tar", " a<b>é!"},
                                       {"Numbers", Value::array({"-4", "1.50", "1", "0", ""})},
                                       {"", Value::dictionary()}}));

    const std::u16string wide = u"\uFEFF<plist><array><string>Épée</string></array></plist>";
    // The byte order mark marks the text as UTF-16. The parser takes bytes, and size() counts
    // two-byte units, hence the doubling.
    EXPECT_EQ(parsePropertyList({reinterpret_cast<const char*>(wide.data()), wide.size() * 2}, "test"),
              Value::array({"Épée"}));
}

TEST_F(PropertyListTest, RefusesADamagedListWholeAndNamesIt) {
    // The cases include missing ends, keys without values, values without keys, unknown tags, a
    // second root and entities that expand into others. The last two are well formed but nested
    // too deep, and the deepest must be refused without exhausting the stack.
    const std::string documents[] = {
        "",
        "<plist/>",
        "<plist><dict><key>a</key><string>b</string>",
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><dict><key>no value</key></dict></plist>",
        "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
        "<plist><array><key>a</key></array></plist>",
        "<plist><array><string><dict/></string></array></plist>",
        "<plist><array><strnig>a</strnig></array></plist>",
        "<plist><array/><array/></plist>",
        "<!DOCTYPE plist [<!ENTITY a 'ha'><!ENTITY b '&a;&a;'>]><plist><string>&b;</string></plist>",
        repeated("<array>", 256) + repeated("</array>", 256),
        repeated("<array>", 100000) + repeated("</array>", 100000),
    };
    for (const std::string& document : documents) {
        SCOPED_TRACE(document.substr(0, 80));
        warnings_.clear();
        // Each round overwrites the same file, which works because readPropertyList() reads the
        // disk every time.
        EXPECT_TRUE(readPropertyList(writeDataFile("bad.plist", document)).isNull());
        EXPECT_THAT(warnings_, ElementsAre(HasSubstr("bad.plist")));
    }
}

TEST_F(PropertyListTest, WhateverIsWrittenCanBeReadBack) {
    // The folder "new" does not exist yet, so the write has to create it.
    const std::string path = savesFolder_.path() + "new/slot.plist";
    Value profile =
        Value::dictionary({{"<Name>", " Anne & \"Mary\"\r\n☠"}, {"Levels", Value::array({Value::array()})}});
    ASSERT_TRUE(writePropertyList(profile, path));
    EXPECT_EQ(readPropertyList(path), profile);

    // The null entry is left out, \x01 is dropped because XML 1.0 cannot hold it, and the invalid
    // byte becomes the replacement character.
    ASSERT_TRUE(writePropertyList(Value::dictionary({{"Nothing", {}}, {"Name", "a\x01\xFFz"}}), path));
    EXPECT_EQ(readPropertyList(path), Value::dictionary({{"Name", "a\uFFFDz"}}));
}

TEST_F(PropertyListTest, ContentIsParsedOnceAndEachCallerGetsItsOwnCopy) {
    writeDataFile("Raft.plist", "<plist><dict><key>HP</key><integer>20</integer></dict></plist>");
    // This changes only the caller's copy. The next load still gives 20, although the file on disk
    // is no longer a list.
    loadPropertyList("Raft.plist").set("HP", 1);
    writeDataFile("Raft.plist", "changed");
    EXPECT_EQ(loadPropertyList("Raft.plist")["HP"].asInt(), 20);

    // After the purge the file is read afresh, and only now does its damage show.
    purgePropertyListCache();
    EXPECT_TRUE(loadPropertyList("Raft.plist").isNull());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Raft.plist")));
}

}  // namespace
}  // namespace engine
