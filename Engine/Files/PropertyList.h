#pragma once

// XML property lists. Numbers, dates and data load as their text, true and false as "1" and "0". A damaged list is
// refused whole: it reads as null, with a warning that names it.

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace engine {

/// A list of the game's content, found through the search paths. It is parsed once, and every caller gets a copy of
/// its own. A missing or damaged one is reported as a problem.
Value loadPropertyList(const std::string& name);
/// Forgets the lists parsed so far, which are parsed again when next asked for; the copies that callers hold stay.
void purgePropertyListCache();

/// Reads the file at a full path afresh: for files that change, such as saves.
Value readPropertyList(const std::string& path);
/// Writes safely; false when that fails. Null values are left out.
bool writePropertyList(const Value& root, const std::string& path);

/// `name` is what a warning calls the document.
Value parsePropertyList(std::string_view document, const std::string& name);
std::string formatPropertyList(const Value& root);

}  // namespace engine
