#pragma once

// The three files that hold the players' progress. None is ever rewritten in place, and none that is damaged is
// overwritten.

#include "Classes/Prelude.h"

namespace ombrelast::SlotFiles {

inline constexpr int kCount = 3;

constexpr bool isSlot(int number) {
    return number >= 0 && number < kCount;
}
/// Nothing unless the value is exactly a slot's number.
std::optional<int> slotNamedBy(const Value& value);

std::string fileName(int slot);
/// True also for a file that cannot be read.
bool exists(int slot);

/// True for a dictionary with the difficulty settings and a full tech tree, which no battle can do without.
bool isWholeProfile(const Value& profile);
/// Null unless the file holds a whole profile.
Value read(int slot);
bool write(int slot, const Value& profile);
/// Renames the file to a free name ending in ".damaged-N", from which it may yet be recovered by hand.
void setAside(int slot);

}  // namespace ombrelast::SlotFiles
