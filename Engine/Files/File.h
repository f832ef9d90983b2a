#pragma once

// Whole files by their full path, with no search and no cache.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// True for a regular file that can be opened for reading.
bool isReadableFile(const std::string& path);

/// The bytes of a file. Nothing, and a warning that names it, when it is unreadable or larger than any game file.
std::optional<std::string> readFile(const std::string& path);

/// Replaces a file so that a crash or a full disk leaves either the old or the new content, never a mixture. Missing
/// folders are created. False, and a warning, when it fails.
bool writeFileSafely(const std::string& path, std::string_view bytes);

/// True when the file is gone afterwards, also when it never existed.
bool removeFile(const std::string& path);

/// The names in a folder, sorted; none when it cannot be opened.
std::vector<std::string> listFolder(const std::string& path);

/// The path up to and including its last "/"; empty when it has none.
std::string folderOf(std::string_view path);

/// The folder's path ending in "/", ready for a file name to be appended.
std::string withTrailingSlash(std::string folder);

}  // namespace engine
