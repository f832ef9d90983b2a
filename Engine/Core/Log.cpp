/*
 * Formats printf-style messages and passes each line to the installed sink or, without one, to
 * standard error. The functions share one Log, created on first use. Problems are also stored by
 * their finished text, which is what suppresses repeats, and a failed verify becomes such a
 * problem.
 */
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Engine/Core/Text.h"

namespace engine {
namespace {

struct Log {
    std::function<void(LogLevel, const std::string&)> sink;
    std::vector<std::string> problems;
    bool verbose = std::getenv("OMBRELAST_LOG") != nullptr;

    void write(LogLevel level, const std::string& line) const {
        if (sink) return sink(level, line);
        // Indexed by the value of LogLevel, so the order must match the enum.
        constexpr const char* kLabels[] = {"debug", "warning", "problem"};
        std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], line.c_str());
    }
};

Log& sharedLog() {
    static auto& log = *new Log;
    return log;
}

}  // namespace

void logDebug(const char* pattern, ...) {
    const Log& log = sharedLog();
    if (!log.verbose && !log.sink) return;
    std::va_list arguments;
    va_start(arguments, pattern);
    log.write(LogLevel::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void logWarning(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    sharedLog().write(LogLevel::Warning, formatList(pattern, arguments));
    va_end(arguments);
}

void reportProblem(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);

    Log& log = sharedLog();
    if (std::ranges::find(log.problems, line) != log.problems.end()) return;
    // Stored before it is written, so a sink that reports the same line again returns above
    // instead of recursing.
    log.problems.push_back(line);
    log.write(LogLevel::Problem, line);
}

bool verify(bool condition, const char* message, std::source_location where) {
    if (!condition) {
        // The location is part of the text: a check that fails every frame is kept once, while the
        // same message at two places gives two problems.
        reportProblem("Assert failed: %s\n%s function:%s line:%d", message, where.file_name(), where.function_name(),
                      static_cast<int>(where.line()));
    }
    return condition;
}

const std::vector<std::string>& problems() {
    return sharedLog().problems;
}

void clearProblems() {
    // Also forgets what counts as a repeat, so an old problem is logged afresh.
    sharedLog().problems.clear();
}

void setLogSink(std::function<void(LogLevel, const std::string&)> sink) {
    sharedLog().sink = std::move(sink);
}

}  // namespace engine
