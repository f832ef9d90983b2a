#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "Engine/Scene/Application.h"

namespace ombrelast {

/// The language of a two-letter code; nothing when the game does not speak it.
inline std::optional<engine::Language> languageOfCode(std::string_view code) {
    using enum engine::Language;
    static constexpr std::pair<std::string_view, engine::Language> kLanguages[] = {
        {"en", English}, {"fr", French}, {"it", Italian}, {"de", German}, {"es", Spanish}};
    for (const auto& [known, language] : kLanguages) {
        if (code == known) return language;
    }
    return std::nullopt;
}

}  // namespace ombrelast
