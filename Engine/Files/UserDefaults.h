#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace engine {

/// Small settings that outlast a run, kept in the saves folder. Every change is written at once.
class UserDefaults {
public:
    static UserDefaults& shared();

    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    std::string getString(std::string_view key, const std::string& fallback = {});

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setString(std::string_view key, const std::string& value) { set(key, value); }

private:
    const Value& settings();
    void set(std::string_view key, Value value);

    std::string path_;  // the file that the settings came from
    Value settings_;
};

}  // namespace engine
