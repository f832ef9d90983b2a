#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Baker/Maps/Geometry.h"

namespace baker {

/// A number for every place on the map and a margin around it, kept on a grid. It describes a shape: the places where
/// it is positive. So the larger of two fields is their union, the smaller their overlap, and adding noise roughens
/// one.
class Field {
public:
    static constexpr double kMargin = 160;

    explicit Field(const std::function<double(Point)>& valueAt);
    /// Smooth noise between -1 and 1 whose bumps are about `size` wide.
    static Field noise(std::uint32_t seed, Point size);

    double operator()(Point point) const;

    /// The shape's edges as rings with the shape on their left, simplified to `tolerance`; specks are left out.
    std::vector<Polyline> outlines(double tolerance) const;
    /// The same shape, with the true distance to its edge as the value.
    Field distances() const;

private:
    std::vector<double> values_;
};

/// The larger of two values, with the corner between their shapes filled in over about `radius`.
double blend(double a, double b, double radius);
/// The same number from 0 up to 1 for the same arguments, on every machine.
double hashed(std::uint32_t seed, int a, int b);

}  // namespace baker
