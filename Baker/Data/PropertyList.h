#pragma once

#include <string>

#include "Baker/Core/Job.h"

namespace baker {

/// The value of a ".plist.json" source, with its bases merged in.
Json readPropertyList(Job& job, const std::string& path, const Location& wantedBy = {});
std::string toPropertyListXml(const Json& value);

void bakePropertyList(Job& job);

}  // namespace baker
