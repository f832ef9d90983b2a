#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Geometry.h"

namespace ombrelast {

/// Ends a command, and with it the script.
[[noreturn]] void failCommand(const std::string& reason);

/// What is left of a line of a script. Words are parted by spaces; one that holds spaces goes in double quotes. Asking
/// for something that is not there fails the command.
class Line {
public:
    explicit Line(std::string_view text);

    bool empty() const { return text_.empty(); }
    std::string word();
    /// Everything that is left, without the quotes if it is one quoted word.
    std::string rest();
    /// The rest as the path of a file: from the working folder, or else through the search paths.
    std::string file();
    float number();
    float seconds();
    engine::Point point();

private:
    std::string_view text_;
};

/// Fails the command when the word is not a number.
double toNumber(const std::string& word);

}  // namespace ombrelast
