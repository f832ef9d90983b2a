#pragma once

#include <string_view>

namespace baker {

/// The characters that every text font has, and so the only ones that a text may use.
inline constexpr std::u32string_view kAlphabet =
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
    U"\u00A0¡£©ª«®°·º»¿×ÀÁÂÄÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜßàáâäæçèéêëìíîïñòóôõöùúûüÿŒœŸ–—‘’‚“”„•…€";

}  // namespace baker
