// ombrelast-bake: turns the content folder into the data folder that the game reads.

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <span>

#include "Baker/Core/Bakery.h"
#include "Baker/Core/Files.h"
#include "Baker/Core/Text.h"
#include "Baker/Preview/ContactSheet.h"

namespace {

using namespace baker;

// Drives the baker from the command line: the words become `Arguments`, a `Bakery` bakes with
// them, and the report goes to the terminal. If asked for, a contact sheet is then drawn from the
// same bakery. The exit code is 1 when the report holds errors or when an exception reaches
// `main`, and 0 otherwise.
constexpr std::string_view kUsage = R"(Usage: ombrelast-bake [options] [FILTER...]
Bakes the sources that have changed, or only those whose path holds a FILTER.

  --content DIR      the sources (default Content)
  --data DIR         where to bake to (default build/data)
  --reuse DIR        another data folder to copy from where it is up to date; may be repeated
  --jobs N           how many sources to bake at once (default: one on each core)
  --keep-going       bake the other sources after one has failed
  --contact OUT.png  also draw the selected pictures side by side
    --zoom Z           pixels to a unit (default 1)
    --on GROUND        water, grey or a colour such as #7b4
    --first            only the first frame of each run
    --match TEXT       only names that hold TEXT
)";

struct Arguments {
    BakeOptions bake;
    ContactOptions contact;
    // Empty means that no contact sheet is drawn; the other contact options then have no effect.
    std::string contactFile;
    bool help = false;
};

Arguments parseArguments(std::span<char*> words) {
    Arguments arguments;
    // The loop has no step of its own: reading a word moves `next` on, and so does `value`.
    for (auto next = words.begin(); next != words.end();) {
        const std::string word = *next++;
        // Takes the following word as it stands, even one that starts with "--", and throws when
        // there is none. Each call uses up a word, so an option must call it exactly once.
        const auto value = [&]() -> std::string {
            if (next == words.end()) throw Error({word}, "needs a value");
            return *next++;
        };
        if (word == "--content") {
            arguments.bake.content = value();
        } else if (word == "--data") {
            arguments.bake.data = value();
        } else if (word == "--reuse") {
            arguments.bake.reuse.emplace_back(value());
        } else if (word == "--jobs") {
            arguments.bake.threads = static_cast<int>(parseNumber(value(), {word}));
        } else if (word == "--keep-going") {
            arguments.bake.keepGoing = true;
        } else if (word == "--contact") {
            arguments.contactFile = value();
        } else if (word == "--zoom") {
            arguments.contact.zoom = parseNumber(value(), {word});
        } else if (word == "--on") {
            // Kept in a variable because the choice below looks at it more than once.
            const std::string ground = value();
            arguments.contact.background = Colour::parse(ground == "water"  ? "#2ac"
                                                         : ground == "grey" ? "#999"
                                                                            : ground,
                                                         {word});
        } else if (word == "--first") {
            arguments.contact.firstFramesOnly = true;
        } else if (word == "--match") {
            arguments.contact.match = value();
        } else if (word == "--help") {
            arguments.help = true;
        } else if (word.starts_with("--")) {
            throw Error({word}, "unknown option; see --help");
        } else {
            // Filters are matched without the content folder, so "Content/Maps/a" becomes
            // "Maps/a". The prefix is fixed and does not follow `--content`.
            arguments.bake.filters.push_back(word.starts_with("Content/") ? word.substr(word.find('/') + 1) : word);
        }
    }
    return arguments;
}

// Returns to the start of the line and erases it, so that each source replaces the one before.
// When `done` reaches `total`, only the erasing is left, which clears the line for the summary. No
// newline is written, hence the flush.
void showProgress(int done, int total, const std::string& source) {
    constexpr std::string_view kClearLine = "\r\033[K";
    std::cout << kClearLine;
    if (done < total) std::cout << "[" << done << "/" << total << "] " << source;
    std::cout.flush();
}

int run(Arguments arguments) {
    // Output sent to a file or a pipe gets no progress, and so no control codes.
    if (isatty(STDOUT_FILENO)) arguments.bake.onProgress = showProgress;
    const auto start = std::chrono::steady_clock::now();
    Bakery bakery(arguments.bake, allJobKinds());
    const BakeReport report = bakery.bake();
    // Dividing two durations gives a whole number, so 2370 ms becomes 23 and is printed as 2.3 s.
    // The contact sheet is not in this time.
    const auto tenths = (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(100);

    for (const auto& error : report.errors) std::cerr << "error: " << error << "\n";
    std::cout << "Content: " << report.baked.size() << " baked, " << report.upToDate << " up to date, "
              << report.errors.size() << " errors (" << tenths / 10.0 << " s)\n";
    // Drawn even when some sources have failed; the exit code still reports the failures.
    if (!arguments.contactFile.empty()) {
        writeFile(arguments.contactFile, drawContactSheet(arguments.bake, bakery, arguments.contact).toPng());
    }
    return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int count, char** words) {
    try {
        const Arguments arguments = parseArguments({words + 1, words + count});
        // Help is shown only after all words have been parsed, so an unknown option is an error
        // even next to `--help`.
        if (!arguments.help) return run(arguments);
        std::cout << kUsage;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }
}
