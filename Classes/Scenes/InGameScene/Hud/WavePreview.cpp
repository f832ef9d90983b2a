/*
 * Reads the coming wave from the wave script, counts its enemies by class for the given lanes and
 * lays them out in rows of up to three pictures. The height follows from the number of rows, while
 * the width starts from the header and footer and may still grow as the counts are added. The
 * background therefore gets its size last.
 */
#include "Classes/Scenes/InGameScene/Hud/WavePreview.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Extensions/Sprites/CSScaledSprite.h"
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"

namespace ombrelast {
namespace {

constexpr size_t kColumns = 3;
constexpr float kSideMargins = 60;
constexpr Color3B kInk{55, 28, 6};

// Reads the lane from the last two characters of the path's name, so a name ending in "07" gives
// 7. A shorter name gives -1.
int laneNumber(const Ref<PathFinder>& lane) {
    const std::string& name = lane->getName();
    return name.size() < 2 ? -1 : parseInt(name.substr(name.size() - 2));
}

}  // namespace

std::vector<WaveElement> comingWave() {
    const WaveManager& waves = WaveManager::shareManager();
    const int end = waves.getWaveElementsArrayCount();
    // Goes on to the next wave marker and then collects up to the one after it. From index 3, with
    // markers at 5 and 9, it takes the enemies among 6 to 8. With no marker left the result is
    // empty.
    int index = waves.getWaveElementsArrayIndex();
    while (index < end && !waves.isWaveAtIndex(index)) ++index;

    std::vector<WaveElement> units;
    for (++index; index < end && !waves.isWaveAtIndex(index); ++index) {
        if (waves.isEnemyAtIndex(index)) units.push_back(waves.elementAtIndex(index));
    }
    return units;
}

bool WavePreview::init(const Paths& lanes) {
    const float s = typeDevice();
    const auto background = CSScaledSprite::createSpriteWithSpriteFrameName("dialog_1.png");
    const auto header =
        HudLayout::centredLabel(localized("NEXT_WAVE_HEADER"), Fonts::nextWaveHeading_Font(), HudLayout::kGold);
    const auto footer = HudLayout::centredLabel(localized("NEXT_WAVE_FOOTER"), Fonts::nextWaveEnemy_Font(), kInk);
    if (!background || !header || !footer) return false;
    addChild(background, -1);
    addChild(header, 1);
    addChild(footer, 10);

    const std::vector<Entry> entries = countEnemies(lanes);
    // Rounds up, so 7 classes take 3 rows and none take no row.
    const size_t rows = (entries.size() + kColumns - 1) / kColumns;
    const float rowHeight = std::trunc(std::trunc(70 * s) + 30 * s);
    box_.height = 60 * s + footer->getContentSize().height + rows * rowHeight;
    setMinBoxDimensionsForNode(*header);
    setMinBoxDimensionsForNode(*footer);
    // Heights count from the middle of the box: in a box 300 high at scale 1, a header 20 high
    // stands at 130.
    header->setPositionY((box_.height - header->getContentSize().height) / 2 - 10 * s);
    footer->setPositionY((footer->getContentSize().height - box_.height) / 2 + 20 * s);

    // Fixed from the header and footer before any row is added, so that all rows share the same
    // columns even if a count widens the box later.
    const float columnWidth = std::trunc((box_.width - 30 * s) / kColumns);
    float top = std::trunc(header->boundingBox().minY());
    for (size_t first = 0; first < entries.size(); first += kColumns, top -= rowHeight) {
        addRow(std::span(entries).subspan(first, std::min(kColumns, entries.size() - first)), top, columnWidth);
    }

    background->setContentSize(box_);
    setContentSize(box_);
    return true;
}

std::vector<WavePreview::Entry> WavePreview::countEnemies(const Paths& lanes) {
    std::vector<Entry> entries;
    for (const WaveElement& unit : comingWave()) {
        // Loot is left out, as are units on lanes that this button does not stand for.
        if (unit.enemyName.starts_with("Loot") || std::ranges::count(lanes, unit.lane, laneNumber) == 0) continue;
        auto entry = std::ranges::find(entries, unit.enemyName, &Entry::enemyClass);
        // A class seen for the first time goes to the end with a count of 0, which the next line
        // makes 1. The pictures thus keep the order in which the classes first come.
        if (entry == entries.end()) entry = entries.insert(entry, {unit.enemyName});
        ++entry->count;
    }
    return entries;
}

void WavePreview::addRow(std::span<const Entry> entries, float top, float columnWidth) {
    // Centres the row, then shifts it 10 to the left: three columns of 100 at scale 1 stand at
    // -110, -10 and 90, and a single one at -10.
    float x = -std::trunc(columnWidth * static_cast<float>(entries.size() - 1) / 2) - 10 * typeDevice();
    float lowest = top;
    std::vector<Ref<Node>> counts;
    for (const Entry& entry : entries) {
        const Point place(x, top);
        // Moves on before the picture is checked, so an enemy without one leaves its column empty
        // and the others in place.
        x += columnWidth;
        const Ref<Sprite> picture = HudLayout::enemyPicture(entry.enemyClass);
        if (!picture) continue;
        picture->setPosition(place);
        addChild(picture);

        const auto count = HudLayout::centredLabel(format("x%d", entry.count), Fonts::nextWaveEnemy_Font(), kInk);
        count->setPosition(Utils::getAnchoredPosition(picture, {0.8f, -0.1f}));
        lowest = std::min(lowest, count->getPositionY());
        setMinBoxDimensionsForNode(*count);
        addChild(count, 1);
        counts.emplace_back(count);
    }
    // Pictures differ in height, so the counts are lined up on the lowest one once the whole row
    // is known.
    for (const auto& count : counts) count->setPositionY(lowest);
}

void WavePreview::setMinBoxDimensionsForNode(const Node& node) {
    box_.width = std::max(box_.width, node.getContentSize().width + kSideMargins * typeDevice());
}

}  // namespace ombrelast
