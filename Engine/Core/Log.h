#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Problem };

/// For developers: shown only when the environment variable OMBRELAST_LOG is set.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
/// Something outside the game went wrong (a damaged save, no sound device), and the game carries on.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);
/// A fault of the game or its content: a missing file, frame, animation, glyph or text key. Each distinct line is
/// logged once and kept in `problems()`; the driver and the tests fail on any.
[[gnu::format(printf, 1, 2)]] void reportProblem(const char* pattern, ...);

/// Reports a failed assertion as a problem and answers the condition, so that the caller can back out:
/// `if (!verify(child, "Child must not be null")) return;`
bool verify(bool condition, const char* message, std::source_location where = std::source_location::current());

const std::vector<std::string>& problems();
void clearProblems();

/// Sends every line, debug ones too, to `sink` in place of standard error. Null restores standard error.
void setLogSink(std::function<void(LogLevel, const std::string&)> sink);

}  // namespace engine
