#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Baker/Core/Error.h"
#include "Baker/Core/Json.h"

namespace baker {

class Sources;

/// One run of a recipe over one source. Everything it reads goes through here, so the baker knows when to run it
/// again; everything it writes is held back until it has finished, so a failure leaves nothing half-written.
/// Jobs run in parallel, report faults by throwing Error, and must give the same bytes for the same input.
class Job {
public:
    Job(Sources& sources, std::string source, bool keepGoing);

    /// Relative to the content folder, like every path that is read: "Sounds/SFX/splash.sfx.json".
    const std::string& source() const { return source_; }

    /// Throws, blaming `wantedBy` (or else the job's source), when there is no such file.
    const std::string& read(const std::string& path, const Location& wantedBy = {});
    Json readJson(const std::string& path, const Location& wantedBy = {});
    bool exists(const std::string& path);
    /// The sorted paths below `folder` that end in `suffix`.
    std::vector<std::string> list(const std::string& folder, const std::string& suffix);

    /// `path` is relative to the data folder.
    void write(const std::string& path, std::string bytes);
    /// Takes a name, such as "frame coin_01.png", that no other job may take.
    void claim(const std::string& name);
    /// For a fault that spoils only a part of the output: throws, unless the baker was told to keep going, in which
    /// case the job goes on without that part and is reported as failed.
    void tolerate(const Error& error);

private:
    friend class Bakery;

    Sources& sources_;
    std::string source_;
    bool keepGoing_;
    std::map<std::string, std::string> inputs_;  // query to digest
    std::map<std::string, std::string> outputs_;
    std::vector<std::string> claims_;
    std::vector<std::string> faults_;
};

/// A kind of source. Each file below `folder` whose name ends in `suffix` becomes one job; with an empty suffix the
/// folder as a whole is the source of a single job. Kinds are listed in Baker/Kinds.cpp.
struct JobKind {
    std::string folder;  // empty for anywhere
    std::string suffix;
    std::vector<std::string> code;  // the folders of Baker/ whose code shapes the output
    std::function<void(Job&)> bake;
    int weight = 1;  // rough tenths of a second; heavy jobs start first
};

/// Every kind of source that the game's content has.
std::vector<JobKind> allJobKinds();

}  // namespace baker
