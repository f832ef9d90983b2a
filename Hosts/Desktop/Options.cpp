/*
 * Reads the shared options from the front of a queue of words and then puts them into effect.
 * Options::take() tries each option on the next word, while Arguments removes what was recognised,
 * so a caller loops until the queue is empty. Options::apply() comes after that and checks both
 * folders before it changes any engine setting. Faults leave as exceptions.
 */
#include "Hosts/Desktop/Options.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "Engine/Core/Text.h"
#include "Engine/Files/FileSystem.h"
#include "Hosts/Common/Installation.h"
#include "Hosts/Common/LanguageCode.h"

namespace ombrelast {

using namespace engine;

namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number, so "12a" is refused here. Empty or overflowing text gets
    // past this line, but leaves `side` at 0, which the range then refuses.
    if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
    return side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

Size parseSize(const std::string& text) {
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" as
    // the height and is refused.
    if (const size_t cross = text.find('x'); cross != std::string::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::runtime_error(
        format("--size takes WxH, each from %d to %d, not '%s'", kShortestSide, kLongestSide, text.c_str()));
}

}  // namespace

// There must be a word left; check empty() first.
std::string Arguments::take() {
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

bool Arguments::takeFlag(const std::string& flag) {
    if (empty() || peek() != flag) return false;
    take();
    return true;
}

std::optional<std::string> Arguments::takeValue(const std::string& option) {
    if (!takeFlag(option)) return std::nullopt;
    // Any word that is not empty will do as the value, so "--data --help" names a folder "--help".
    if (empty() || peek().empty()) throw std::runtime_error(option + " needs a value");
    return take();
}

const char* const Options::kHelp =
    "  --data DIR        the baked content\n"
    "  --saves DIR       where profiles and settings are kept\n"
    "  --cloud DIR       a folder that serves as the cloud, such as one that is synchronised\n"
    "  --size WxH        the window's size\n"
    "  --language CODE   en, fr, it, de or es\n"
    "  --help            print this and exit\n"
    "  --version         print the version and exit\n";

// Takes one option per call, and a repeated option overwrites the earlier one. On false the queue
// is unchanged, so the caller can still try the word or name it in a message.
bool Options::take(Arguments& arguments) {
    if (const auto data = arguments.takeValue("--data")) {
        dataFolder = *data;
    } else if (const auto saves = arguments.takeValue("--saves")) {
        savesFolder = *saves;
    } else if (const auto cloud = arguments.takeValue("--cloud")) {
        cloudFolder = *cloud;
    } else if (const auto sides = arguments.takeValue("--size")) {
        size = parseSize(*sides);
    } else if (const auto code = arguments.takeValue("--language")) {
        language = languageOfCode(*code);
        if (!language) throw std::runtime_error("--language takes en, fr, it, de or es, not '" + *code + "'");
    } else if (arguments.takeFlag("--help")) {
        help = true;
    } else if (arguments.takeFlag("--version")) {
        version = true;
    } else {
        return false;
    }
    return true;
}

void Options::apply() const {
    const std::string data = dataFolder.empty() ? bakedDataFolder() : dataFolder;
    if (!isUsableDataFolder(data)) throw std::runtime_error("there is no game data in " + data + "; ./play bakes it");

    std::error_code error;
    std::filesystem::create_directories(savesFolder, error);
    // Creating a folder that already exists is no error, even when it is read-only, hence the
    // separate check for write access.
    if (error || access(savesFolder.c_str(), W_OK) != 0) throw std::runtime_error("cannot save in " + savesFolder);

    FileSystem::shared().setDataFolder(data);
    FileSystem::shared().setSavesFolder(savesFolder);
    Application::setCurrentLanguage(language.value_or(Language::English));
}

// Each side is limited by the other: 2560x1080 becomes 1920x1080, and 1000x1000 becomes 1000x750.
// Rounding the width up lets 1366x768 keep its full width, as 768 * 16 / 9 is 1365.33.
Size frameWithin(Size surface) {
    return {std::min(surface.width, std::ceil(surface.height * 16 / 9)),
            std::min(surface.height, std::floor(surface.width * 3 / 4))};
}

}  // namespace ombrelast
