/*
 * Runs one script against the game: it gathers the options, launches the game in a driver and
 * feeds it the commands. The command line is read twice, first by itself to find the script and
 * answer --help or --version, then on top of the options that the script states, so that a --seed
 * given there replaces the script's. Failures travel as exceptions up to main, which prints them
 * and returns a failing status.
 */
#include <charconv>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Classes/Application/GameApplication.h"
#include "Hosts/Common/Installation.h"
#include "Hosts/Desktop/Options.h"
#include "Tests/Play/Vocabulary.h"
#include "Tests/Support/TemporaryFolder.h"

using namespace ombrelast;

namespace {

constexpr std::string_view kOptionsLine = "# options:";

struct DriverOptions : Options {
    void read(Arguments arguments);

    std::uint64_t seed = 1;
    std::string script;
};

void DriverOptions::read(Arguments arguments) {
    while (!arguments.empty()) {
        if (take(arguments)) continue;
        if (const auto number = arguments.takeValue("--seed")) {
            const char* end = number->data() + number->size();
            const auto [stop, error] = std::from_chars(number->data(), end, seed);
            // The whole word must be a number that fits: "12x" stops at the x, while "-1" and a
            // value beyond 64 bits set the error.
            if (error != std::errc() || stop != end) failCommand("--seed takes a whole number, not '" + *number + "'");
        } else if (script.empty() && !arguments.peek().starts_with("--")) {
            // Only the first bare word is the script; a second falls through to the failure below.
            // A single "-" gets here too, since only two dashes mark an option.
            script = arguments.take();
        } else {
            failCommand("unknown option '" + arguments.peek() + "'; --help lists them");
        }
    }
}

/// The options that a script states for itself. A cloud among them lies in the temporary folder.
DriverOptions optionsOfScript(const std::string& text, const TemporaryFolder& temporary) {
    DriverOptions options;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kOptionsLine)) continue;
        std::istringstream words(line.substr(kOptionsLine.size()));
        // Words part at white space alone, so quotes do not hold a value together. Several option
        // lines add up, as all are read into the same options.
        options.read(Arguments({std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()}));
    }
    // This comes before the command line is read, so a cloud folder named there is not moved.
    if (!options.cloudFolder.empty())
        options.cloudFolder = std::filesystem::path(temporary.path()) / options.cloudFolder;
    return options;
}

void printHelp() {
    std::cout << "Usage: ombrelast-drive [options] SCRIPT (- reads standard input)\n"
                 "  --seed N          the same seed gives the same run\n"
              << Options::kHelp << "Commands:";
    for (const auto& [name, command] : Command::all()) std::cout << "\n  " << name;
    std::cout << "\nFields:";
    for (const auto& [name, field] : Field::all()) std::cout << "\n  " << name;
    std::cout << '\n';
}

void drive(const Arguments& commandLine, const std::string& path) {
    const bool isPiped = path == "-";
    if (!isPiped && !isReadableFile(path)) failCommand("cannot read the script " + path);
    // Standard input is not read ahead, so its commands can arrive one by one, but option lines in
    // it are not gathered.
    const std::string text = isPiped ? "" : readFile(path).value_or("");

    // Declared before the driver and so destroyed after it, since the saves and the cloud may lie
    // in this folder while the game runs.
    const TemporaryFolder temporary;
    DriverOptions options = optionsOfScript(text, temporary);
    options.read(commandLine);
    if (options.savesFolder.empty()) options.savesFolder = temporary.path();
    options.apply();

    Driver::Settings settings;
    settings.size = options.size.value_or(settings.size);
    settings.seed = options.seed;
    settings.cloudFolder = options.cloudFolder;
    // A plain search of the text: the word turns shots on even from within a comment. Piped
    // commands cannot be searched beforehand, so they get shots regardless.
    settings.takesShots = isPiped || text.find("shot") != std::string::npos;
    Driver driver(settings, std::cout);
    driver.launch(make<GameApplication>());
    std::istringstream script(text);
    driver.runScript(isPiped ? std::cin : script, isPiped ? "standard input" : path);
}

}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options;
    options.read({argc, argv});
    if (options.help) {
        printHelp();
    } else if (options.version) {
        std::cout << "Ombrelast " << versionName() << '\n';
    } else if (options.script.empty()) {
        failCommand("no script is named; --help says how");
    } else {
        drive({argc, argv}, options.script);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "ombrelast-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
