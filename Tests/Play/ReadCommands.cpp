// The commands that show what the engine's readers make of a file.

#include <ostream>

#include "Classes/Prelude.h"
#include "Engine/Bridge/Json.h"
#include "Engine/Ui/BitmapFont.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

const Command kReadPlist("read plist", [](Driver& driver, Line& line) {
    driver.out() << toJson(readPropertyList(line.file())) << '\n';
});

const Command kReadFont("read font", [](Driver& driver, Line& line) {
    const std::string path = line.file();
    const std::optional<std::string> text = readFile(path);
    const std::optional<BitmapFont> font = text ? BitmapFont::parse(*text, path) : std::nullopt;
    driver.out() << (font ? format(R"({"glyphs": %d})", font->getGlyphCount()) : "null") << '\n';
});

}  // namespace
}  // namespace ombrelast
