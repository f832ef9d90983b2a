/*
 * Loads whole files into memory, replaces files on disk and shortens contents to a digest for
 * comparison. A failed read is an empty result for the caller to handle, while a failed write
 * throws.
 */
#include "Baker/Core/Files.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>

#include "Baker/Core/Error.h"

namespace baker {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename rather than after it.
    file.close();
    if (file) fs::rename(draft, path, error);
    if (!file || error) {
        fs::remove(draft, error);
        throw Error({path.string()}, "cannot be written");
    }
}

std::string digestOf(std::string_view bytes) {
    // 64-bit FNV-1a.
    std::uint64_t hash = 0xcbf29ce484222325;
    // The byte has to be unsigned: a negative char would be sign-extended and flip the upper bits
    // of the hash.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

}  // namespace baker
