#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace baker {

/// What a job read and wrote when it last ran. Receipts lie in the data folder and hold only relative paths and
/// digests of contents, so a copy of the folder is as good as the original.
struct Receipt {
    struct Output {
        std::uintmax_t size = 0;
        std::string digest;
    };

    static std::filesystem::path folderIn(const std::filesystem::path& data);
    static std::filesystem::path fileIn(const std::filesystem::path& data, const std::string& source);
    /// Empty when the file is missing or damaged.
    static std::optional<Receipt> load(const std::filesystem::path& file);
    void save(const std::filesystem::path& data) const;

    std::string source;
    std::string code;  // digest of the baker's code for this kind; empty when the job has to run again
    std::map<std::string, std::string> inputs;
    std::map<std::string, Output> outputs;
    std::set<std::string> claims;
};

}  // namespace baker
