/*
 * Turns the text of a score or an effects file into a list of statements. Files are walked line by
 * line, included ones are spliced in where they are named, and an indented line is hung on the
 * unindented one above it. A line is cut at construction into words, options and '|' fields that
 * stay text; they become numbers, curves or wobbles when a caller asks, with bounds of its own
 * choosing. Options asked for are remembered, so the check for unread ones belongs after a
 * caller's last question.
 */
#include "Baker/Sound/Script.h"

#include <algorithm>
#include <sstream>

#include "Baker/Core/Text.h"

namespace baker::sound {
namespace {

void appendFile(Script& script, const std::string& path, const Location& wantedBy, const FileReader& read,
                std::set<std::string>& seen) {
    // The path is marked before the file is read, so files that include each other end the
    // recursion, and a file wanted twice gives its statements in the first place alone.
    if (!seen.insert(path).second) return;
    std::istringstream lines(read(path, wantedBy));
    Location where{path, 0};
    bool blockIsOpen = false;
    for (std::string line; std::getline(lines, line);) {
        ++where.line;
        const std::string_view text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        Statement statement(text, where);
        if (line.front() == ' ' || line.front() == '\t') {
            // Without an open block, script.back() could be missing or belong to another file.
            if (!blockIsOpen) statement.fail("this indented line belongs to nothing");
            script.back().body.push_back(std::move(statement));
        } else if (statement.command() == "include") {
            appendFile(script, resolvePath(path, statement.word(1)), where, read, seen);
            // The included file may have ended in a block of its own, which an indented line here
            // must not join.
            blockIsOpen = false;
        } else {
            script.push_back(std::move(statement));
            blockIsOpen = true;
        }
    }
}

}  // namespace

Statement::Statement(std::string_view text, Location where) : where_(std::move(where)) {
    const std::size_t bar = text.find('|');
    if (bar != std::string_view::npos) fields_ = split(text.substr(bar), "|");
    for (const std::string& word : split(text.substr(0, bar))) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            words_.push_back(word);
        } else if (!options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            fail("'" + word.substr(0, equals) + "' is given twice");
        }
    }
    // command(), word() and hasFlag() rely on word 0 being there.
    if (words_.empty()) fail("a line starts with a word");
}

const std::string& Statement::word(std::size_t index) const {
    if (index >= words_.size()) fail("something is missing after '" + words_.back() + "'");
    return words_[index];
}

bool Statement::hasFlag(const std::string& flag) const {
    return std::find(words_.begin() + 1, words_.end(), flag) != words_.end();
}

const std::vector<std::string>& Statement::fields() const {
    if (fields_.empty()) fail("'" + command() + "' needs something after a '|'");
    return fields_;
}

// The value accessors look options up through here, which marks them as read. has() does not, so
// testing for an option leaves it unread.
const std::string* Statement::find(const std::string& option) const {
    const auto found = options_.find(option);
    if (found == options_.end()) return nullptr;
    read_.insert(option);
    return &found->second;
}

std::string Statement::text(const std::string& option, const std::string& fallback) const {
    const std::string* value = find(option);
    return value ? *value : fallback;
}

double Statement::number(const std::string& option, double fallback, Bounds bounds) const {
    const std::string* value = find(option);
    return value ? toNumber(*value, bounds) : fallback;
}

Curve Statement::curve(const std::string& option, double fallback, Bounds bounds) const {
    const std::string* value = find(option);
    // The fallback skips the bounds check and becomes a curve of one point, constant throughout.
    return value ? toCurve(*value, bounds) : Curve{{fallback}};
}

Wobble Statement::wobble(const std::string& option, Bounds depth) const {
    const std::string* value = find(option);
    if (!value) return {};
    const std::vector<std::string> halves = split(*value, "@");
    if (halves.size() != 2) fail("'" + option + "' is written DEPTH@HERTZ");
    return {toNumber(halves[0], depth), toNumber(halves[1], kHertz)};
}

double Statement::toNumber(std::string_view text, Bounds bounds) const {
    const double value = parseNumber(text, where_);
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    if (!(value >= bounds.least && value <= bounds.most)) {
        fail(std::string(text) + " is not between " + formatNumber(bounds.least) + " and " + formatNumber(bounds.most));
    }
    return value;
}

Curve Statement::toCurve(std::string_view text, Bounds bounds) const {
    Curve curve;
    for (const std::string& point : split(text, ">")) curve.points.push_back(toNumber(point, bounds));
    if (curve.points.empty()) fail("a number is missing");
    return curve;
}

void Statement::rejectUnreadOptions() const {
    for (const auto& [option, value] : options_) {
        if (!read_.contains(option)) fail("'" + option + "' means nothing here");
    }
}

void Statement::fail(const std::string& reason) const {
    throw Error(where_, reason);
}

Script readScript(const std::string& path, const FileReader& read) {
    Script script;
    std::set<std::string> seen;
    appendFile(script, path, {}, read, seen);
    return script;
}

}  // namespace baker::sound
