/*
 * Notes each query a recipe makes along with the digest of its answer, and keeps the recipe's
 * results in memory. Reading a file goes through exists, so asking for a file and reading it leave
 * the same mark in inputs_.
 */
#include "Baker/Core/Job.h"

#include "Baker/Core/Sources.h"

namespace baker {

Job::Job(Sources& sources, std::string source, bool keepGoing)
    : sources_(sources), source_(std::move(source)), keepGoing_(keepGoing) {}

const std::string& Job::read(const std::string& path, const Location& wantedBy) {
    if (!exists(path)) throw Error(wantedBy.file.empty() ? Location{source_} : wantedBy, "there is no file " + path);
    return *sources_.read(path);
}

Json Job::readJson(const std::string& path, const Location& wantedBy) {
    return Json::parse(read(path, wantedBy), path);
}

bool Job::exists(const std::string& path) {
    // A missing file is noted too, with the digest "absent", so the note no longer matches once
    // the file appears.
    inputs_[path] = sources_.digest(path);
    return sources_.read(path) != nullptr;
}

std::vector<std::string> Job::list(const std::string& folder, const std::string& suffix) {
    const std::string query = folder + "*" + suffix;
    inputs_[query] = sources_.digest(query);
    return sources_.list(folder, suffix);
}

void Job::write(const std::string& path, std::string bytes) {
    if (path.starts_with('/') || path.find("../") != path.npos) {
        throw Error({source_}, path + " is outside the data folder");
    }
    // emplace keeps the first bytes when the path is already there, and its false result becomes
    // the fault.
    if (!outputs_.emplace(path, std::move(bytes)).second) throw Error({source_}, path + " is made twice");
}

void Job::claim(const std::string& name) {
    claims_.push_back(name);
}

void Job::tolerate(const Error& error) {
    if (!keepGoing_) throw error;
    faults_.push_back(error.what());
}

}  // namespace baker
