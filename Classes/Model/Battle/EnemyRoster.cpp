#include "Classes/Model/Battle/EnemyRoster.h"

#include <algorithm>
#include <functional>

#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {
namespace {

int slotOf(float coordinate, float extent, int slots) {
    const float slot = coordinate / (extent * typeDevice()) * static_cast<float>(slots);
    return slot > 0 ? static_cast<int>(std::min(slot, static_cast<float>(slots - 1))) : 0;
}

}  // namespace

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
    if (enrol(enemy, -++additions_)) enemies_.insert(enemies_.begin(), &enemy);
}

void EnemyRoster::addLast(Enemy& enemy) {
    if (enrol(enemy, ++additions_)) enemies_.push_back(&enemy);
}

std::vector<EnemyRoster::Place>::const_iterator EnemyRoster::findPlace(const Enemy& enemy) const {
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
    places_.insert(place, {&enemy, cell});
    cells_[cell].push_back({&enemy, rank});
    return true;
}

EnemyRoster::Member EnemyRoster::takeFromCell(int cell, const Enemy& enemy) {
    std::vector<Member>& members = cells_[cell];
    const Member taken = std::exchange(*std::ranges::find(members, &enemy, &Member::enemy), members.back());
    members.pop_back();
    return taken;
}

void EnemyRoster::remove(const Enemy& enemy) {
    const auto place = findPlace(enemy);
    if (place == places_.end()) return;
    takeFromCell(place->second, enemy);
    places_.erase(place);
    std::erase(enemies_, &enemy);
}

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
    std::ranges::sort(found, {}, &Member::rank);

    Enemies enemies;
    enemies.reserve(found.size());
    for (const Member& member : found) enemies.push_back(member.enemy);
    return enemies;
}

}  // namespace ombrelast
