/*
 * Keeps three records in step: the ordered list, the grid cells with each unit's rank, and an
 * index by address that tells a unit's cell. Changes consult the index first; a box query reads
 * the cells the box touches, then sorts by rank to restore the list's order. Only the list holds
 * references, while cells and index hold bare pointers.
 */
#include "Classes/Model/Battle/EnemyRoster.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>

#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {
namespace {

// With 16 slots over a scaled extent of 400, 130 gives slot 5, 500 gives 15 and -30 gives 0.
// Clamping comes before the cast, as converting a float too large for an int is undefined.
int slotOf(float coordinate, float extent, int slots) {
    const float slot = coordinate / (extent * typeDevice()) * static_cast<float>(slots);
    return slot > 0 ? static_cast<int>(std::min(slot, static_cast<float>(slots - 1))) : 0;
}

}  // namespace

/// Ranks are distinct, so any sort gives the one order. A tower's range catches a hundred units and more in a large
/// fleet: such a catch goes through a radix sort, a byte of the rank above the lowest at a time, which spends nothing
/// on mispredicted comparisons and no pass on bytes that are zero for every member.
void EnemyRoster::sortByRank(std::vector<Member>& members) {
    if (members.size() < kRadixSortFrom) {
        std::ranges::sort(members, {}, &Member::rank);
        return;
    }
    // Needs at least one member, which the early return above ensures.
    const auto [lowest, highest] = std::ranges::minmax(members, {}, &Member::rank);
    // Unsigned, the difference is exact even across the whole range of ranks.
    const auto base = static_cast<std::uint32_t>(lowest.rank);
    const std::uint32_t span = static_cast<std::uint32_t>(highest.rank) - base;
    std::vector<Member> sorted(members.size());
    // Ranks from -3 to 400 span 403 and take two passes. The bound of 32 is tested first because a
    // shift by the full width is undefined.
    for (unsigned shift = 0; shift < 32 && span >> shift != 0; shift += 8) {
        const auto digit = [&](const Member& member) {
            return (static_cast<std::uint32_t>(member.rank) - base) >> shift & 0xFFU;
        };
        // Counts sit one place up, so the sums turn `starts[d]` into the first index for digit d:
        // digits 2, 0, 2 give starts 0, 1, 1, 3. Copying in the present order keeps ties as the
        // previous pass left them, on which the sort depends.
        std::array<std::size_t, 257> starts{};
        for (const Member& member : members) ++starts[digit(member) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const Member& member : members) sorted[starts[digit(member)]++] = member;
        members.swap(sorted);
    }
}

int EnemyRoster::columnOf(float x) {
    return slotOf(x, kMapSize.width, kColumns);
}

int EnemyRoster::rowOf(float y) {
    return slotOf(y, kMapSize.height, kRows);
}

int EnemyRoster::cellOf(const Enemy& enemy) {
    const Point position = enemy.getPosition();
    return rowOf(position.y) * kColumns + columnOf(position.x);
}

void EnemyRoster::addFirst(Enemy& enemy) {
    // Both ends share one growing counter: last, first, last gives ranks 1, -2, 3. Each new rank
    // thus lies beyond all earlier ones on its side. A refused duplicate only leaves a gap.
    if (enrol(enemy, -++additions_)) enemies_.insert(enemies_.begin(), &enemy);
}

void EnemyRoster::addLast(Enemy& enemy) {
    if (enrol(enemy, ++additions_)) enemies_.push_back(&enemy);
}

std::vector<EnemyRoster::Place>::const_iterator EnemyRoster::findPlace(const Enemy& enemy) const {
    // `std::less` orders any two pointers, which a bare `<` does not guarantee.
    const auto place = std::ranges::lower_bound(places_, &enemy, std::less<>(), &Place::first);
    return place != places_.end() && place->first == &enemy ? place : places_.end();
}

std::vector<EnemyRoster::Place>::iterator EnemyRoster::findPlace(const Enemy& enemy) {
    return places_.begin() + (std::as_const(*this).findPlace(enemy) - places_.cbegin());
}

bool EnemyRoster::enrol(Enemy& enemy, int rank) {
    const auto place = std::ranges::lower_bound(places_, &enemy, std::less<>(), &Place::first);
    if (place != places_.end() && place->first == &enemy) return false;
    const int cell = cellOf(enemy);
    // Inserting at the lower bound keeps the index sorted for the binary searches.
    places_.insert(place, {&enemy, cell});
    cells_[cell].push_back({&enemy, rank});
    return true;
}

EnemyRoster::Member EnemyRoster::takeFromCell(int cell, const Enemy& enemy) {
    std::vector<Member>& members = cells_[cell];
    // The last member fills the gap, so a cell has no order of its own. The unit must be in this
    // cell, or the search would yield the end.
    const Member taken = std::exchange(*std::ranges::find(members, &enemy, &Member::enemy), members.back());
    members.pop_back();
    return taken;
}

void EnemyRoster::remove(const Enemy& enemy) {
    const auto place = findPlace(enemy);
    if (place == places_.end()) return;
    takeFromCell(place->second, enemy);
    places_.erase(place);
    // Done last, since this gives up the list's reference to the unit.
    std::erase(enemies_, &enemy);
}

// To be called after the position has changed: a query looks for the unit only in its recorded
// cell. The rank moves along with it, so its place in the list's order stays.
void EnemyRoster::moved(const Enemy& enemy) {
    const auto place = findPlace(enemy);
    if (place == places_.end()) return;
    const int cell = cellOf(enemy);
    if (cell != place->second) cells_[cell].push_back(takeFromCell(std::exchange(place->second, cell), enemy));
}

Enemies EnemyRoster::inBox(const Rect& box) const {
    if (enemies_.empty()) return {};
    const int firstColumn = columnOf(box.minX());
    const int lastColumn = columnOf(box.maxX());
    const int lastRow = rowOf(box.maxY());

    std::vector<Member> found;
    for (int row = rowOf(box.minY()); row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            for (const Member& member : cells_[row * kColumns + column])
                if (box.containsPoint(member.enemy->getPosition())) found.push_back(member);
    sortByRank(found);

    // The result holds references of its own, so a caller can remove units from the roster while
    // going through it.
    Enemies enemies;
    enemies.reserve(found.size());
    for (const Member& member : found) enemies.push_back(member.enemy);
    return enemies;
}

}  // namespace ombrelast
