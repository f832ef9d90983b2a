#pragma once

#include <array>
#include <utility>

#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;
using Enemies = std::vector<Ref<Enemy>>;

/// The hostile units on the field: a list, and a coarse grid over the map that lets a range query look only at the
/// units near it.
class EnemyRoster {
public:
    const Enemies& all() const { return enemies_; }

    // A unit is listed once at most; what is not listed is ignored by `remove` and `moved`.
    void addFirst(Enemy& enemy);
    void addLast(Enemy& enemy);
    void remove(const Enemy& enemy);
    void moved(const Enemy& enemy);
    bool contains(const Enemy& enemy) const { return findPlace(enemy) != places_.end(); }

    /// The units whose position lies in the box, in the order of the list.
    Enemies inBox(const Rect& box) const;

private:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 12;
    /// Below this many, a comparison sort is the quicker, as measured on shuffled ranks.
    static constexpr std::size_t kRadixSortFrom = 48;

    struct Member {
        Enemy* enemy;
        int rank;  // ascends along the list
    };

    /// Whatever lies off the map belongs to the cells at its edge.
    static int columnOf(float x);
    static int rowOf(float y);
    static int cellOf(const Enemy& enemy);
    static void sortByRank(std::vector<Member>& members);
    bool enrol(Enemy& enemy, int rank);
    Member takeFromCell(int cell, const Enemy& enemy);

    /// Each listed unit and its cell, by address. A sorted array, as every unit looks itself up at every move: a
    /// search in it stays in the cache, where a hashed node would be fetched from memory.
    using Place = std::pair<const Enemy*, int>;
    std::vector<Place>::const_iterator findPlace(const Enemy& enemy) const;
    std::vector<Place>::iterator findPlace(const Enemy& enemy);

    Enemies enemies_;
    std::array<std::vector<Member>, std::size_t{kColumns} * kRows> cells_;
    std::vector<Place> places_;
    int additions_ = 0;
};

}  // namespace ombrelast
