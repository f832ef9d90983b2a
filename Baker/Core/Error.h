#pragma once

#include <stdexcept>
#include <string>

namespace baker {

/// A place in a source: a path relative to the content folder and a line from 1 (0 for the file as a whole).
struct Location {
    std::string file;
    int line = 0;
};

/// A fault in a source. `what()` reads "file:line: reason".
class Error : public std::runtime_error {
public:
    Error(const Location& where, const std::string& reason)
        : std::runtime_error(where.file + (where.line > 0 ? ":" + std::to_string(where.line) : "") + ": " + reason) {}
};

}  // namespace baker
