#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Baker/Core/Error.h"
#include "Baker/Sound/Signal.h"

namespace baker::sound {

/// The values that a number in a source may take.
struct Bounds {
    double least;
    double most;
};

inline constexpr Bounds kSeconds{0.001, 30};
inline constexpr Bounds kHertz{1, 20000};
inline constexpr Bounds kDecibels{-60, 20};
inline constexpr Bounds kSemitones{-36, 36};
inline constexpr Bounds kFraction{0, 1};

/// A line of a score or an effects file, `command word... option=value... | field | field`, with the indented lines
/// below it. Every accessor throws an Error naming the line when the value is missing, malformed or out of bounds.
class Statement {
public:
    Statement(std::string_view text, Location where);

    const Location& where() const { return where_; }
    const std::string& command() const { return words_.front(); }
    /// The command is word 0.
    const std::string& word(std::size_t index) const;
    bool hasFlag(const std::string& flag) const;
    /// What follows each '|'; there is at least one.
    const std::vector<std::string>& fields() const;

    bool has(const std::string& option) const { return options_.contains(option); }
    std::string text(const std::string& option, const std::string& fallback) const;
    double number(const std::string& option, double fallback, Bounds bounds) const;
    Curve curve(const std::string& option, double fallback, Bounds bounds) const;
    Wobble wobble(const std::string& option, Bounds depth) const;

    double toNumber(std::string_view text, Bounds bounds) const;
    /// "800>200>50"
    Curve toCurve(std::string_view text, Bounds bounds) const;

    /// Throws for an option that nothing has asked for, which is how a misspelt one is caught.
    void rejectUnreadOptions() const;
    [[noreturn]] void fail(const std::string& reason) const;

    std::vector<Statement> body;

private:
    const std::string* find(const std::string& option) const;

    Location where_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> options_;
    std::vector<std::string> fields_;
    mutable std::set<std::string> read_;
};

using Script = std::vector<Statement>;
using FileReader = std::function<std::string(const std::string& path, const Location& wantedBy)>;

/// The statements of a file, with those of each `include FILE` in its place.
Script readScript(const std::string& path, const FileReader& read);

}  // namespace baker::sound
