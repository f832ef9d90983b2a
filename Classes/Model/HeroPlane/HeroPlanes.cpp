/*
 * Holds the places of guns and propellers on each plane model and looks them up for the current
 * heading. The attachment's index among the guns or propellers gives the row, and paintedHeading
 * gives the column. Westward headings read the eastward columns, since the plane's mirroring
 * carries its children along. Offsets are measured from the centre of the plane and scaled for the
 * device.
 */
#include "Classes/Model/HeroPlane/HeroPlanes.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {

namespace {

/// One attachment's values when the plane heads N, NE, E, SE and S.
template <class T>
using ByHeading = std::array<T, 5>;

// The rows are the guns in order, and then the propellers.
constexpr ByHeading<Point> kPlane1Offsets[] = {
    {{{-22, -9}, {24, -19}, {8, 5}, {23, 0}, {-26, -8}}},
    {{{27, -9}, {-5, 0}, {12, -24}, {-12, -18}, {24, -8}}},
    {{{-22, 1}, {36, -11}, {22, 0}, {33, -8}, {25, -17}}},
    {{{27, 1}, {0, 0}, {22, -20}, {-4, -25}, {-25, -17}}},
};
// Two rows for guns and one for a propeller; the table above has room for two propellers.
constexpr ByHeading<Point> kPlane2Offsets[] = {
    {{{-20, -8}, {16, -8}, {0, 8}, {12, 7}, {-21, 3}}},
    {{{20, -8}, {-7, -2}, {3, -11}, {-14, -6}, {17, 3}}},
    {{{-1, 12}, {15, 5}, {18, 3}, {10, -3}, {-2, -6}}},
};
constexpr ByHeading<Point> kPlane3Offsets[] = {
    {{{0, 50}, {37, 35}, {50, 15}, {29, -8}, {0, -17}}},
    {{{-21, 30}, {53, 10}, {49, 5}, {23, -42}, {19, -48}}},
    {{{21, 30}, {27, 20}, {49, -16}, {39, -22}, {-21, -48}}},
    {{{0, 33}, {32, 20}, {45, 0}, {26, -18}, {0, -22}}},
};
// Has the same rows as kPlane3Offsets. The second gun is above the body at NE and the third below
// it; at E they change places.
constexpr ByHeading<bool> kPlane3AboveBody[] = {
    {false, false, false, true, true},
    {false, true, false, true, true},
    {false, false, true, false, true},
    {false, false, true, true, true},
};
constexpr int kPlane3PropellerRow = 3;
constexpr ByHeading<Point> kPlane4Offsets[] = {
    {{{35, -13}, {-10, -10}, {-10, 10}, {22, 2}, {-31, 2}}},
    {{{-30, -12}, {12, -20}, {-10, -19}, {-28, -11}, {33, 1}}},
};
// Differs from the common angles only at NE, 250 instead of 240, and at SE, 300 instead of 310.
constexpr ByHeading<float> kPlane4FlashAngles = {180, 250, 270, 300, 0};

Point offsetIn(std::span<const ByHeading<Point>> table, int row, HeroPlaneDirection direction, int heading) {
    if (!verify(row >= 0 && row < std::ssize(table), "Should never get here, missing offset.")) return {};
    // Without a heading there is no offset. The check is needed because paintedHeading would give
    // the column of S.
    return direction == HeroPlaneDirection::None ? Point() : table[row][heading] * typeDevice();
}

/// For the planes that place every gun after the first alike.
int rowOfTwinGunPlane(int gun, int propeller) {
    // Tested first, because a propeller's gun index is -1 and would pass for a later gun. The
    // second propeller, index 1, gets row 3.
    if (propeller >= 0) return 2 + propeller;
    return gun == 0 ? 0 : 1;
}

int rowOfPlane3(int gun, int propeller) {
    // All propellers of this plane share one row. A fourth gun has none and gets -1.
    if (propeller >= 0) return kPlane3PropellerRow;
    return gun < kPlane3PropellerRow ? gun : -1;
}

}  // namespace

Point HeroPlane1::getAttacherOffset(const HeroPlaneAttacherDelegate& attachment) const {
    const int row = rowOfTwinGunPlane(gunIndex(attachment), propellerIndex(attachment));
    return offsetIn(kPlane1Offsets, row, getLastDirectionAnimated(), paintedHeading());
}

Point HeroPlane2::getAttacherOffset(const HeroPlaneAttacherDelegate& attachment) const {
    const int row = rowOfTwinGunPlane(gunIndex(attachment), propellerIndex(attachment));
    return offsetIn(kPlane2Offsets, row, getLastDirectionAnimated(), paintedHeading());
}

Point HeroPlane3::getAttacherOffset(const HeroPlaneAttacherDelegate& attachment) const {
    const int row = rowOfPlane3(gunIndex(attachment), propellerIndex(attachment));
    return offsetIn(kPlane3Offsets, row, getLastDirectionAnimated(), paintedHeading());
}

int HeroPlane3::getAttacherZOrder(const HeroPlaneAttacherDelegate& attachment) const {
    const int row = rowOfPlane3(gunIndex(attachment), propellerIndex(attachment));
    // The test for a missing row has to come first, as it keeps -1 from being used as an index.
    return row < 0 || kPlane3AboveBody[row][paintedHeading()] ? kAboveBody : kBelowBody;
}

Point HeroPlane4::getAttacherOffset(const HeroPlaneAttacherDelegate& attachment) const {
    // The table has rows for two guns and none for propellers, whose gun index of -1 would end in
    // the report of a missing offset.
    return offsetIn(kPlane4Offsets, gunIndex(attachment), getLastDirectionAnimated(), paintedHeading());
}

float HeroPlane4::getGunFlashAngle() const {
    return kPlane4FlashAngles[paintedHeading()];
}

}  // namespace ombrelast
