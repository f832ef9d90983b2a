/*
 * Reads, replaces, removes and lists files, reporting failure through results rather than
 * exceptions from the filesystem calls. A replacement is written to a draft beside the target,
 * flushed to disk and only then renamed over it. After a successful replacement, drafts left by
 * processes that no longer run are removed too.
 */
#include "Engine/Files/File.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kLargestFileBytes = 64 << 20;

// A single write may take only part of the bytes, so the rest is offered again until none is left.
// An interruption by a signal counts as a retry, not a failure.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// True once the bytes have reached the disk.
bool writeDurably(const std::string& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes) && fsync(descriptor) == 0;
    // close comes first in the condition so that the descriptor is released even when writing
    // failed; an error it reports also makes the result false.
    return close(descriptor) == 0 && written;
}

// For "save.plist" and process 4711 this gives "save.plist.4711.tmp". The draft lies in the
// target's folder because a rename cannot cross file systems. `removeAbandonedDrafts` takes this
// pattern apart again, so the two must change together.
std::string draftOf(const std::string& path, pid_t writer) {
    return path + "." + std::to_string(writer) + ".tmp";
}

/// Removes the drafts of `path` that games ended in mid-write left behind, which nothing would ever clear.
void removeAbandonedDrafts(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string prefix = path.substr(folder.size()) + ".";
    constexpr std::string_view kSuffix = ".tmp";
    for (const std::string& name : listFolder(folder.empty() ? "." : folder)) {
        // The length check leaves room for at least one digit. Without it "save.plist.tmp" would
        // pass, its one dot counting for both prefix and suffix, and the subtraction below would
        // wrap around.
        if (name.size() <= prefix.size() + kSuffix.size() || !name.starts_with(prefix) || !name.ends_with(kSuffix))
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
        // Nine digits fit a 32-bit process number, so neither the conversion nor the cast can
        // overflow.
        if (digits.size() > 9 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) continue;
        const auto writer = static_cast<pid_t>(std::stol(digits));
        // A writer that still runs may be about to rename its draft.
        if (writer > 0 && writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) removeFile(folder + name);
    }
}

}  // namespace

bool isReadableFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && access(path.c_str(), R_OK) == 0;
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error || size > kLargestFileBytes) {
        logWarning("Cannot read %s: %s", path.c_str(), error ? error.message().c_str() : "it is too large");
        return std::nullopt;
    }
    // An empty file yields an empty string, not nothing. A file that has shrunk since its size was
    // taken fails the read.
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        logWarning("Cannot read %s: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return bytes;
}

bool writeFileSafely(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // a folder that cannot be made shows when the file is opened
    fs::create_directories(folderOf(path), ignored);

    // The process number keeps two running games from writing into one draft.
    const std::string draft = draftOf(path, getpid());
    // The order matters: the rename swaps the name in one step, and by then the new bytes are on
    // disk. Until it succeeds the old file is untouched, so on failure only the draft has to go.
    if (writeDurably(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
        removeAbandonedDrafts(path);
        return true;
    }
    logWarning("Cannot write %s: %s", path.c_str(), std::strerror(errno));
    removeFile(draft);
    return false;
}

bool removeFile(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::vector<std::string> listFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    // An error midway ends the loop and keeps the names found so far.
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string folderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? "" : path.substr(0, slash + 1));
}

std::string withTrailingSlash(std::string folder) {
    // An empty folder stays empty, since "/" would turn a relative path into one from the root.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

}  // namespace engine
