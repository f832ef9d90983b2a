// Data and sheets. The motions are in SharedMotions.cpp.

#include "Classes/Application/Shared.h"

#include <algorithm>

#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"

namespace ombrelast::Shared {
namespace {

/// The two ends of a range text; a single number is both.
std::pair<std::string_view, std::string_view> endsOf(std::string_view range) {
    // The search skips the first character, so that a leading minus stays a sign: "-5-3" splits
    // into "-5" and "3", and "-5" is a single number.
    const size_t hyphen = range.find('-', 1);
    if (hyphen == range.npos || hyphen + 1 == range.size()) return {range, range};
    return {range.substr(0, hyphen), range.substr(hyphen + 1)};
}

/// From the smaller up to, but without, the larger.
int intBetween(long long a, long long b) {
    // The ends may come in either order: "5-2" draws from 2, 3 and 4 just as "2-5" does. Equal
    // ends are answered directly, as the remainder by a width of 0 is undefined.
    const auto [low, high] = std::minmax(a, b);
    return static_cast<int>(low == high ? low : low + random31() % (high - low));
}

float onOneTurn(float degrees) {
    // `fmod` keeps the sign of its first operand, so -30 stays -30 and needs a turn added to
    // become 330, while 360 becomes 0.
    const float remainder = std::fmod(degrees, 360.0f);
    return remainder < 0 ? remainder + 360 : remainder;
}

}  // namespace

Value propertyCollectionWithFileName(const std::string& name, CollectionType type) {
    const Value root = loadPropertyList(name + ".plist");
    // A root of the wrong kind is answered as null, so callers need not check the kind again.
    const bool fits =
        type == CollectionType::Array ? root.isArray() : type == CollectionType::Dictionary && root.isDictionary();
    return fits ? root : Value();
}

Value propertyDictionaryWithFileName(const std::string& name) {
    return propertyCollectionWithFileName(name, CollectionType::Dictionary);
}

void loadCommonAtlas() {
    loadSheet("common");
}

void loadBuyUpgradeAtlas() {
    const bool large = resolutionDisplayForFrame(View::shared().getFrameSize()) == ResolutionDisplay::Large;
    loadSheet(large ? "buyUpgradeMenu" : "buyUpgradeMenuiPhone");
    loadSheet("buyUpgradeMenuWheel");
}

void loadLocalisedAtlas() {
    // The language's own texts name its sheet, through their "LANGUAGE" entry.
    loadSheet("localised_" + localized("LANGUAGE"));
}

std::string localizedInt(int number) {
    return std::to_string(number);
}

std::string fixedLengthStringForInteger(int number, int width) {
    // The width is an argument of the format, where a negative one would mean left alignment,
    // hence the floor of 0. With width 3, 7 becomes "007" and 1234 keeps its four digits.
    return format("%0*u", std::max(width, 0), static_cast<unsigned>(number));
}

int intInRangeFromString(std::string_view range) {
    const auto [low, high] = endsOf(range);
    return intBetween(parseInt(low), parseInt(high));
}

float floatInRangeFromString(std::string_view range) {
    const auto [low, high] = endsOf(range);
    return randomFloatInRange(parseFloat(low), parseFloat(high));
}

int intInRange(CCRange range) {
    return intBetween(static_cast<int>(range.location), static_cast<int>(range.getMax()));
}

bool isAngleInRange(float angle, CCRange range) {
    // Through int, so that a negative end survives its stay in the unsigned field.
    const float start = onOneTurn(static_cast<float>(static_cast<int>(range.location)));
    // `length` holds the end angle here, not an extent.
    const float end = onOneTurn(static_cast<float>(static_cast<int>(range.length)));
    angle = onOneTurn(angle);
    // An arc whose start is not below its end passes through 0. For (350, 10), 355 passes the
    // first test and 5 the second, while 180 fails both. (0, 360) folds to equal ends and so takes
    // in the whole circle.
    return start < end ? angle >= start && angle <= end : angle >= start || angle <= end;
}

}  // namespace ombrelast::Shared
