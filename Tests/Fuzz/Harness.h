#pragma once

// What the fuzzers share: an engine with an empty stage and temporary folders, which says nothing of the damage that
// it meets.

#include <source_location>

#include "Classes/Prelude.h"

namespace ombrelast::fuzzing {

/// Each fuzzer defines it.
void testInput(std::string_view input);

/// Ends the run, as a crash would, unless the condition holds.
void require(bool condition, const char* claim, std::source_location where = std::source_location::current());

/// Into the data folder; answers the full path.
std::string writeDataFile(const std::string& name, std::string_view bytes);
/// Empties the saves folder, and provides the content of a new slot.
void clearSaves();
/// "picture.png", 32 x 32.
void providePicture();

/// Updates and draws one frame, without rasterising.
void runFrame(float seconds);
/// The node stays on stage until the input is done with.
void show(Node& node);

std::vector<std::string_view> split(std::string_view input, std::string_view separator);

}  // namespace ombrelast::fuzzing
