#pragma once

#include "Classes/Model/Battle/PathFinder.h"
#include "Classes/Model/Battle/WaveManager.h"

namespace ombrelast {

/// The units of the wave that the script has yet to begin, in the order in which they come.
std::vector<WaveElement> comingWave();

/// The notice beside a next-wave button that shows which enemies will come on its lanes, and how many of each. Its
/// position is its centre.
class WavePreview : public ColorNode {
public:
    static Ref<WavePreview> create(const Paths& lanes) { return makeWithInit<WavePreview>(lanes); }
    bool init(const Paths& lanes);

private:
    struct Entry {
        std::string enemyClass;
        int count = 0;
    };

    static std::vector<Entry> countEnemies(const Paths& lanes);
    void addRow(std::span<const Entry> entries, float top, float columnWidth);
    void setMinBoxDimensionsForNode(const Node& node);

    Size box_;
};

}  // namespace ombrelast
