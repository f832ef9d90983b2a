// The input is a property list. What loads can be read as any type, and survives being saved.

#include "Tests/Fuzz/Harness.h"

namespace ombrelast::fuzzing {
namespace {

void readAsEveryType(const Value& value) {
    value.asBool();
    value.asInt();
    const Rect rect = value.asRect();
    for (const float number :
         {value.asFloat(), value.asPoint().x, value.asSize().height, rect.origin.y, rect.size.width})
        require(std::isfinite(number), "numbers are finite");
    for (const Value& item : value.items()) readAsEveryType(item);
    for (const auto& [key, item] : value.entries()) readAsEveryType(item);
}

}  // namespace

void testInput(std::string_view input) {
    const Value list = parsePropertyList(input, "input");
    if (list.isNull()) return;
    readAsEveryType(list);
    require(parsePropertyList(formatPropertyList(list), "copy") == list, "a saved list loads as it was");
}

}  // namespace ombrelast::fuzzing
