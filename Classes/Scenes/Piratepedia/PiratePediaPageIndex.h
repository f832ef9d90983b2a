#pragma once

#include "Classes/Scenes/Piratepedia/PiratePediaPage.h"

namespace ombrelast {

/// The encyclopedia's first page: one picture that leads to the towers and one that leads to the enemies.
class PiratePediaPageIndex : public PiratePediaPage {
public:
    void initWithPiratePediaLayer(PiratePediaLayer& book) override;

private:
    void addEntry(const std::string& frame, const std::string& captionFrame, Point position, MenuCallback callback);
};

}  // namespace ombrelast
