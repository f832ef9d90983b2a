#pragma once

#include <deque>
#include <optional>
#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Application.h"

namespace ombrelast {

/// The words of a command line that are still to be read.
class Arguments {
public:
    explicit Arguments(std::deque<std::string> words) : words_(std::move(words)) {}
    Arguments(int argc, char** argv) : words_(argv + 1, argv + argc) {}

    bool empty() const { return words_.empty(); }
    const std::string& peek() const { return words_.front(); }
    std::string take();
    /// Takes the next word if it is `flag`.
    bool takeFlag(const std::string& flag);
    /// Takes `option` and its value if it comes next. Throws when the value is missing.
    std::optional<std::string> takeValue(const std::string& option);

private:
    std::deque<std::string> words_;
};

/// The options that the game and the driver share. Whatever is wrong is thrown as a `std::runtime_error` of one line.
struct Options {
    static const char* const kHelp;

    /// Takes the next option if it is one of these.
    bool take(Arguments& arguments);
    /// Points the engine at the data and saves folders, which must be usable, and sets the language.
    void apply() const;

    std::string dataFolder;  // empty for the baked one
    std::string savesFolder;
    std::string cloudFolder;  // empty for no cloud
    std::optional<engine::Size> size;
    std::optional<engine::Language> language;
    bool help = false;
    bool version = false;
};

/// The largest frame of an aspect from 4:3 to 16:9 that fits a surface, in whole pixels.
engine::Size frameWithin(engine::Size surface);

}  // namespace ombrelast
