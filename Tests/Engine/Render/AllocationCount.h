#pragma once

namespace engine {

/// How many times the program has asked for memory through `new` so far, on any thread. Memory that the C libraries
/// take with `malloc`, such as the graphics driver's, is not counted.
long allocationCount();

}  // namespace engine
