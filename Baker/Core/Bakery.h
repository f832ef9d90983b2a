#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Baker/Core/Job.h"
#include "Baker/Core/Receipt.h"
#include "Baker/Core/Sources.h"

namespace baker {

struct BakeOptions {
    /// Whether a source's path holds one of the filters; every path does when there are none.
    bool selects(const std::string& source) const;

    std::filesystem::path content = "Content";
    std::filesystem::path data = "build/data";
    std::vector<std::filesystem::path> reuse{};  // other data folders, copied from where they are up to date
    std::vector<std::string> filters{};
    int threads = 0;  // 0 for one on each core
    bool keepGoing = false;
    std::function<void(int done, int total, const std::string& source)> onProgress{};
};

struct BakeReport {
    std::vector<std::string> baked;
    int upToDate = 0;
    std::vector<std::string> errors;  // each "file:line: reason"
};

/// Brings a data folder up to date with a content folder: runs the jobs whose inputs or code have changed, and removes
/// what no source makes any longer.
class Bakery {
public:
    Bakery(BakeOptions options, std::vector<JobKind> kinds);

    BakeReport bake();
    /// The files in the data folder that each source has made, by source.
    const std::map<std::string, Receipt>& receipts() const { return receipts_; }

private:
    struct Task {
        std::string source;
        const JobKind* kind;
        std::string code;
    };

    std::vector<Task> allTasks() const;
    void loadReceipts(const std::vector<Task>& tasks);
    bool matches(const Receipt& receipt, const Task& task);
    bool isUpToDate(const Task& task);
    void runAll(const std::vector<Task>& tasks);
    void run(const Task& task);
    bool copyFromOtherFolder(const Task& task, Job& job);
    void commit(const Task& task, const Job& job);
    void removeOrphans();
    void reportClashes();

    BakeOptions options_;
    std::vector<JobKind> kinds_;
    Sources sources_;
    std::mutex mutex_;  // guards the members below while jobs run
    std::map<std::string, Receipt> receipts_;
    std::set<std::string> formerOutputs_;
    BakeReport report_;
};

}  // namespace baker
