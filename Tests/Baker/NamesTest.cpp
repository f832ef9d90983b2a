#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

#include "Baker/Core/Job.h"
#include "Baker/Core/Sources.h"
#include "Baker/Core/Text.h"
#include "Baker/Data/TextTables.h"

// What the player meets goes by one name in each language. Every text that speaks of a kind of tower calls it by the
// name that the build ring and the encyclopedia show, and no kind is called by another kind's name or by a hired
// hand's.
namespace baker {
namespace {

enum class Kind { Cannon, Grape, Chem, Voodoo, Turtle };

struct KindName {
    Kind kind;
    const char* plist;  // whose "KindName" is the text key of the kind's name
    /// In the order of the languages, lower case: the name itself, then the forms that a sentence may bend it into.
    std::array<std::vector<std::string>, kLanguages.size()> forms;
};

const KindName kKindNames[] = {
    {Kind::Cannon,
     "CannonTower",
     {{{"cannon tower"},
       {"tour à canon", "tours à canon"},
       {"torre cannone", "torri cannone"},
       {"kanonenturm", "kanonentürm"},
       {"torre de cañón", "torres de cañón"}}}},
    {Kind::Grape,
     "GrapeTower",
     {{{"grapeshot tower"},
       {"tour à mitraille", "tours à mitraille"},
       {"torre a mitraglia", "torri a mitraglia"},
       {"schrotturm", "schrottürm"},
       {"torre de metralla", "torres de metralla"}}}},
    {Kind::Chem,
     "ChemTower",
     {{{"goo tower"},
       {"tour à vase", "tours à vase"},
       {"torre a melma", "torri a melma"},
       {"schleimturm", "schleimtürm"},
       {"torre de mejunje", "torres de mejunje"}}}},
    {Kind::Voodoo,
     "VoodooTower",
     {{{"voodoo tower"},
       {"tour vaudoue", "tours vaudoues"},
       {"torre vudù", "torri vudù"},
       {"voodoo-turm", "voodoo-türm"},
       {"torre vudú", "torres vudú"}}}},
    {Kind::Turtle,
     "DroneTower",
     {{{"gun turtle"}, {"tortue-canon"}, {"tartaruga armata"}, {"kanonenschildkröte"}, {"tortuga cañonera"}}}},
};

/// Each text that names a kind, once for every kind that it names.
const std::pair<const char*, Kind> kTextsNamingKinds[] = {
    // The card of the four towers.
    {"TUTORIAL_DIALOG_TOWERS_CANNON", Kind::Cannon},
    {"TUTORIAL_DIALOG_TOWERS_GUNNER", Kind::Grape},
    {"TUTORIAL_DIALOG_TOWERS_CHEMICAL", Kind::Chem},
    {"TUTORIAL_DIALOG_TOWERS_VOODOO", Kind::Voodoo},
    // The lessons.
    {"TUTORIAL_DIALOG_TOWER_STRATEGY_BASICS_MESSAGE_2", Kind::Chem},
    {"TUTORIAL_DIALOG_TOWER_STRATEGY_BASICS_MESSAGE_2", Kind::Cannon},
    {"TUTORIAL_DIALOG_TOWER_STRATEGY_BASICS_CHEM_TOWER", Kind::Chem},
    {"TUTORIAL_DIALOG_TOWER_STRATEGY_BASICS_CANNON_TOWER", Kind::Cannon},
    {"TUTORIAL_DIALOG_ARMOURED_ENEMIES_MESSAGE_2", Kind::Voodoo},
    {"TUTORIAL_DIALOG_MAGIC_RESIST_MESSAGE_2", Kind::Grape},
    {"TUTORIAL_DIALOG_MAGIC_RESIST_MESSAGE_2", Kind::Cannon},
    {"TUTORIAL_DIALOG_TURTLE_CANNON_MESSAGE_1", Kind::Turtle},
    // The tech tree, whose rows have no other title.
    {"UPGRADE_CANNON_1_DESCRIPTION", Kind::Cannon},
    {"UPGRADE_CANNON_2_DESCRIPTION", Kind::Cannon},
    {"UPGRADE_CANNON_3_DESCRIPTION", Kind::Cannon},
    {"UPGRADE_CANNON_4_DESCRIPTION", Kind::Cannon},
    {"UPGRADE_CANNON_5_DESCRIPTION", Kind::Cannon},
    {"UPGRADE_GRAPE_1_DESCRIPTION", Kind::Grape},
    {"UPGRADE_GRAPE_2_DESCRIPTION", Kind::Grape},
    {"UPGRADE_GRAPE_3_DESCRIPTION", Kind::Grape},
    {"UPGRADE_GRAPE_4_DESCRIPTION", Kind::Grape},
    {"UPGRADE_GRAPE_5_DESCRIPTION", Kind::Grape},
    {"UPGRADE_VOODOO_1_DESCRIPTION", Kind::Voodoo},
    {"UPGRADE_VOODOO_2_DESCRIPTION", Kind::Voodoo},
    {"UPGRADE_VOODOO_3_DESCRIPTION", Kind::Voodoo},
    {"UPGRADE_VOODOO_4_DESCRIPTION", Kind::Voodoo},
    {"UPGRADE_VOODOO_5_DESCRIPTION", Kind::Voodoo},
    {"UPGRADE_CHEM_1_DESCRIPTION", Kind::Chem},
    {"UPGRADE_CHEM_2_DESCRIPTION", Kind::Chem},
    {"UPGRADE_CHEM_3_DESCRIPTION", Kind::Chem},
    {"UPGRADE_CHEM_4_DESCRIPTION", Kind::Chem},
    {"UPGRADE_CHEM_5_DESCRIPTION", Kind::Chem},
    {"UPGRADE_DRONE_1_DESCRIPTION", Kind::Turtle},
    {"UPGRADE_DRONE_2_DESCRIPTION", Kind::Turtle},
    {"UPGRADE_DRONE_3_DESCRIPTION", Kind::Turtle},
    {"UPGRADE_DRONE_4_DESCRIPTION", Kind::Turtle},
    {"UPGRADE_DRONE_5_DESCRIPTION", Kind::Turtle},
    // The level guide's challenges, and an achievement.
    {"CHALLANGE_DESCRIPTION_LEVEL02", Kind::Cannon},
    {"CHALLANGE_DESCRIPTION_LEVEL02", Kind::Chem},
    {"CHALLANGE_DESCRIPTION_LEVEL09", Kind::Chem},
    {"CHALLANGE_DESCRIPTION_LEVEL09", Kind::Voodoo},
    {"CHALLANGE_DESCRIPTION_LEVEL10", Kind::Turtle},
    {"TURTLEPOWER_DESCRIPTION", Kind::Turtle},
};

/// The names that the kinds went by before they had one each, and the level names that stood for a whole kind, in the
/// order of the languages. Each is written as it stands in a sentence and is found there, at the start of a sentence
/// or in capitals as a card's caption, as a word of its own. German nouns are written with their capital, so that the
/// verb "schützen" within a sentence is not taken for the old name of the grapeshot tower.
const std::array<std::vector<std::string>, kLanguages.size()> kRetiredNames{{
    {"gunners", "gunner tower", "gunner towers", "chemical", "chem", "slop tub", "lookout"},
    {"tireur", "tireurs", "chimique", "chimiques", "baquet à vase", "vigie"},
    {"tiratore", "tiratori", "chimica", "chimiche", "torre di melma", "torri di melma", "tinozza di melma", "vedetta"},
    {"Schütze", "Schützen", "Chemie", "Chemieturm", "Chemietürme", "Kartätsche", "Kartätschen", "Kartätschenturm",
     "Kartätschentürme", "Voodooturm", "Voodootürme", "Schleimzuber", "Ausguck"},
    {"tirador", "tiradores", "química", "químicas", "tortuga artillera", "tina de mejunje", "vigía"},
}};

/// What a retired name may stand in without naming a kind.
const std::array<std::vector<std::string>, kLanguages.size()> kOtherMeanings{{
    {},
    {"Tireur d'élite"},  // a title in the tech tree
    {},
    {},
    {},
}};

/// Lower case for the letters of our alphabet, with French's tied spaces as plain ones.
std::string folded(std::string_view text) {
    std::string result;
    for (char32_t character : decodeUtf8(text)) {
        const bool latinCapital = character >= 0xC0 && character <= 0xDE && character != 0xD7;
        if ((character >= 'A' && character <= 'Z') || latinCapital) character += 0x20;
        if (character == 0xA0) character = ' ';
        result += encodeUtf8(character);
    }
    return result;
}

/// Capitals for the letters of our alphabet in the first `count` characters, by default in all of them.
std::string capitalised(std::string_view text, std::size_t count = std::string::npos) {
    std::string result;
    for (char32_t character : decodeUtf8(text)) {
        const bool latinSmall = character >= 0xE0 && character <= 0xFE && character != 0xF7;
        if (count > 0 && ((character >= 'a' && character <= 'z') || latinSmall)) character -= 0x20;
        if (count != std::string::npos && count > 0) --count;
        result += encodeUtf8(character);
    }
    return result;
}

bool isLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= 0xC0 && character <= 0x24F && character != 0xD7 && character != 0xF7);
}

/// Whether `word` stands in `text` with no letter on either side.
bool hasWord(std::string_view text, std::string_view word) {
    const std::u32string letters = decodeUtf8(text);
    const std::u32string sought = decodeUtf8(word);
    for (std::size_t at = letters.find(sought); at != std::u32string::npos; at = letters.find(sought, at + 1)) {
        const std::size_t end = at + sought.size();
        if ((at == 0 || !isLetter(letters[at - 1])) && (end == letters.size() || !isLetter(letters[end]))) return true;
    }
    return false;
}

/// `text` with a capital at the start of each of its words.
std::string titled(std::string_view text) {
    std::string result;
    bool wordStart = true;
    for (char32_t character : decodeUtf8(text)) {
        const std::string letter = encodeUtf8(character);
        result += wordStart ? capitalised(letter) : letter;
        wordStart = !isLetter(character);
    }
    return result;
}

/// Whether `text` holds `word` as it is written, with a capital first letter, as a title or in capitals.
bool hasWordInAnyCase(std::string_view text, const std::string& word) {
    return std::ranges::any_of(std::array{word, capitalised(word, 1), titled(word), capitalised(word)},
                               [&](const std::string& spelling) { return hasWord(text, spelling); });
}

bool names(const std::string& foldedText, const std::vector<std::string>& forms) {
    return std::ranges::any_of(forms,
                               [&](const std::string& form) { return foldedText.find(form) != std::string::npos; });
}

class NamesTest : public testing::Test {
protected:
    NamesTest() {
        for (const auto& [key, translations] :
             readTexts(job_, [](const Error& error) { ADD_FAILURE() << error.what(); }))
            for (std::size_t i = 0; i < kLanguages.size(); ++i) {
                texts_[i][key] = folded(translations.texts[i]);
                writtenTexts_[i][key] = translations.texts[i];
            }
    }

    std::string kindNameKey(const KindName& kind) {
        return job_.readJson(std::string("Plists/General_Plists/Towers/") + kind.plist + ".plist.json")
            .at("KindName")
            .string();
    }

    /// The names of the hired hands in one language.
    std::vector<std::string> hiredHands(std::size_t language) const {
        std::vector<std::string> hands;
        for (const auto& [key, text] : texts_[language])
            if (key.starts_with("HIRED_") && key.ends_with("_NAME")) hands.push_back(text);
        return hands;
    }

    Sources sources_{OMBRELAST_CONTENT_DIR};
    Job job_{sources_, "test", false};
    std::array<std::map<std::string, std::string>, kLanguages.size()> texts_;  // folded
    std::array<std::map<std::string, std::string>, kLanguages.size()> writtenTexts_;
};

TEST_F(NamesTest, TheRingAndTheEncyclopediaShowEachKindByItsName) {
    for (const KindName& kind : kKindNames) {
        const std::string key = kindNameKey(kind);
        for (std::size_t i = 0; i < kLanguages.size(); ++i)
            EXPECT_EQ(texts_[i][key], kind.forms[i].front()) << key << " in " << kLanguages[i].code;
    }
}

TEST_F(NamesTest, EveryTextThatSpeaksOfAKindUsesItsNameAndNoOther) {
    std::map<std::string, std::set<Kind>> kindsOfText;
    for (const auto& [key, kind] : kTextsNamingKinds) kindsOfText[key].insert(kind);
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const std::vector<std::string> hands = hiredHands(i);
        ASSERT_FALSE(hands.empty());
        for (const auto& [key, kinds] : kindsOfText) {
            const std::string& text = texts_[i][key];
            ASSERT_FALSE(text.empty()) << key;
            for (const KindName& kind : kKindNames) {
                EXPECT_EQ(names(text, kind.forms[i]), kinds.contains(kind.kind))
                    << key << " in " << kLanguages[i].code << ": \"" << text << "\" and \"" << kind.forms[i].front()
                    << '"';
            }
            EXPECT_FALSE(names(text, hands)) << key << " in " << kLanguages[i].code << " names a hired hand";
        }
    }
}

// So that a new text which names a kind is held to the rules above as well.
TEST_F(NamesTest, EveryTextThatNamesAKindIsListed) {
    std::set<std::pair<std::string, Kind>> listed(std::begin(kTextsNamingKinds), std::end(kTextsNamingKinds));
    for (const KindName& kind : kKindNames) {
        const std::string ownName = kindNameKey(kind);
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            for (const auto& [key, text] : texts_[i]) {
                if (key == ownName || !names(text, kind.forms[i])) continue;
                EXPECT_TRUE(listed.contains({key, kind.kind}))
                    << key << " in " << kLanguages[i].code << " names \"" << kind.forms[i].front() << '"';
            }
        }
    }
}

TEST_F(NamesTest, NoHiredHandSharesANameWithAKind) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        for (const std::string& hand : hiredHands(i)) {
            for (const KindName& kind : kKindNames) {
                EXPECT_FALSE(names(hand, kind.forms[i])) << hand;
                EXPECT_EQ(kind.forms[i].front().find(hand), std::string::npos) << hand;
            }
        }
    }
}

// Any text, in any table, also one that no list above knows of: no kind goes by an old name, and no hired hand's name
// stands in capitals as the towers card writes a kind's. A level's own name stays under its own key.
TEST_F(NamesTest, NoTextCallsAKindByARetiredNameOrAHiredHandsName) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        std::vector<std::string> handsInCapitals;
        for (const auto& [key, text] : writtenTexts_[i])
            if (key.starts_with("HIRED_") && key.ends_with("_NAME")) handsInCapitals.push_back(capitalised(text));
        for (auto [key, text] : writtenTexts_[i]) {
            // Such as GRAPE_TOWER_1_NAME; the kind's own name, GRAPE_TOWER_NAME, is held to it like any text.
            const std::size_t tower = key.find("_TOWER_");
            const bool levelName = tower != std::string::npos && key.ends_with("_NAME") &&
                                   std::isdigit(static_cast<unsigned char>(key[tower + 7]));
            for (const std::string& meaning : kOtherMeanings[i])
                for (std::size_t at; (at = text.find(meaning)) != std::string::npos;) text.erase(at, meaning.size());
            for (const std::string& retired : kRetiredNames[i])
                EXPECT_TRUE(levelName || !hasWordInAnyCase(text, retired))
                    << key << " in " << kLanguages[i].code << " says \"" << retired << "\": \"" << text << '"';
            for (const std::string& hand : handsInCapitals)
                EXPECT_FALSE(hasWord(text, hand)) << key << " in " << kLanguages[i].code << " names " << hand;
        }
    }
}

// The world map's button and the picture on the book's first page.
TEST_F(NamesTest, TheEncyclopediaIsCalledAlikeOnTheMapAndInTheBook) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        EXPECT_EQ(texts_[i]["PLAYMENU_PIRATEPEDIA_LABEL"], texts_[i]["CAPTION_PIRATEPEDIA"]) << kLanguages[i].code;
}

}  // namespace
}  // namespace baker
