#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

/// Empty when the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// Makes the folders, writes beside the file and renames, so that a reader sees the old bytes or the new.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// Sixteen hexadecimal digits that tell contents apart.
std::string digestOf(std::string_view bytes);

}  // namespace baker
