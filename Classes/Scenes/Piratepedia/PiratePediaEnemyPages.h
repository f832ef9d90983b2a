#pragma once

// The encyclopedia's four pages of enemies, which differ only in whom they list.

#include "Classes/Scenes/Piratepedia/PiratePediaPageEnemies.h"

namespace ombrelast {

/// The two fleets of the Crown.
class PiratePediaPageEnemies1 : public PiratePediaPageEnemies {
public:
    int pageNumber() const override { return 0; }

private:
    void addEntries() override;
};

/// The pirates and the islanders.
class PiratePediaPageEnemies2 : public PiratePediaPageEnemies {
public:
    int pageNumber() const override { return 1; }

private:
    void addEntries() override;
};

/// The undead.
class PiratePediaPageEnemies3 : public PiratePediaPageEnemies {
public:
    int pageNumber() const override { return 2; }

private:
    void addEntries() override;
};

/// The bosses.
class PiratePediaPageEnemies4 : public PiratePediaPageEnemies {
public:
    int pageNumber() const override { return 3; }

private:
    void addEntries() override;
    /// `boss` counts from 1.
    void addBossButton(int boss, Point offset);
};

}  // namespace ombrelast
