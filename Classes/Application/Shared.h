#pragma once

// What screens and game objects of every kind have in common: the motions of pop-ups, tooltips and tapped things,
// the common sheets, and numbers drawn from the ranges in data files.

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Prelude.h"

namespace ombrelast {

enum class CollectionType { Array = 0, Dictionary = 1 };

/// The side of a tooltip's box on which its arrow sits.
enum class TUTORIAL_BOX_ARROW_POS { Left = 0, Right = 1, Bottom = 2, Top = 3, None = 4 };

namespace Shared {

inline constexpr int kJellyBounceTag = 5645;
inline constexpr int kPulseLabelTag = 5646;
/// How far a tooltip swells as it breathes, about its arrow's anchor.
inline constexpr float kTooltipSwell = 1.05f;

/// The list `name` + ".plist"; null when it is missing or its root is of another kind.
Value propertyCollectionWithFileName(const std::string& name, CollectionType type);
Value propertyDictionaryWithFileName(const std::string& name);

/// Drops the node from one height above to where it stands now, dipping below on the way.
void runPopupShowAnimation(Node* node, float duration, std::function<void()> completion = {});
/// Dips, then leaves by the node's own height, upwards or downwards.
void runPopupHideAnimation(Node* node, bool up, float duration, std::function<void()> completion = {});

/// A breathing speech box whose arrow is at `position`; `offset` moves the box against the arrow. The caller adds it.
Ref<Node> createTooltip(const std::string& text, Point position, TUTORIAL_BOX_ARROW_POS arrow, Point offset = {});
/// A zoom-aware tooltip keeps its size on screen when added to the level's zoomed map.
Ref<Node> createTooltip(bool zoomAware, const std::string& text, Point position, TUTORIAL_BOX_ARROW_POS arrow,
                        Point offset = {});
/// Fades it out and removes it. Null is ignored.
void hideTooltip(Node* tooltip);

/// Swells by `factor` and settles again. Ignored for null, and while a bounce is under way.
void doJellyBounceForItem(Node* item, float factor = 1.1f);

/// Lays a copy in another font over the label, in its parent, which glows and fades for ever. Answers the copy.
Ref<LabelBMFont> setPulseLabel(LabelBMFont* label, const std::string& fontFile);
/// The same copy, transparent and still.
Ref<LabelBMFont> setPulseLabel2(LabelBMFont* label, const std::string& fontFile);
void removePulseFromLabel(LabelBMFont* label);

void loadCommonAtlas();
void loadBuyUpgradeAtlas();
/// The pictures that hold words, in the player's language.
void loadLocalisedAtlas();

std::string localizedInt(int number);
/// At least `width` digits, with leading zeros.
std::string fixedLengthStringForInteger(int number, int width);

/// "2-5" draws 2, 3 or 4; a single number is itself.
int intInRangeFromString(std::string_view range);
float floatInRangeFromString(std::string_view range);
/// Never `range.getMax()`, unless the range is empty.
int intInRange(CCRange range);
/// `range` is (start, end) in degrees, and may pass through 0. With equal ends it is the whole circle.
bool isAngleInRange(float angle, CCRange range);

}  // namespace Shared
}  // namespace ombrelast
