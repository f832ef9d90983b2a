#pragma once

#include <string>

#include "Engine/Core/Value.h"

namespace ombrelast {

/// The desktop's cloud: a folder with one property list for each profile slot.
class CloudFolder {
public:
    static constexpr const char* kSlots[] = {"0", "1", "2"};

    /// An empty path means that there is no cloud.
    explicit CloudFolder(const std::string& path);

    /// Makes the folder if need be. False when there is none or it cannot be reached.
    bool connect() const;
    /// An empty dictionary for a slot without a profile. A damaged file is set aside.
    engine::Value load(const std::string& slot) const;
    void save(const std::string& slot, const engine::Value& profile) const;

private:
    /// Empty for anything but one of the slots.
    std::string fileOf(const std::string& slot) const;

    std::string path_;
};

}  // namespace ombrelast
