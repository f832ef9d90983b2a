#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// Every text that the game shows, by key, in the player's language.
class Localization {
public:
    static Localization& sharedLocalization();

    /// Reads the table of the device's language over what is there already.
    void loadResourcePlist();
    const std::string& getTableFileName() const { return tableFileName_; }

    /// Empty, and reported, for an unknown key. The empty key gives the empty text.
    std::string getResourceString(std::string_view key) const;
    /// For a key that may well be absent.
    bool hasResourceString(std::string_view key) const { return table_[key].isText(); }

private:
    Value table_;
    std::string tableFileName_;
};

/// The text for a key: `localized("PLAY")`.
inline std::string localized(std::string_view key) {
    return Localization::sharedLocalization().getResourceString(key);
}

}  // namespace ombrelast
