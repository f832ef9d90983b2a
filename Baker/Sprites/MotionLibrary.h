#pragma once

#include <string_view>
#include <vector>

#include "Baker/Graphics/Drawing.h"

namespace baker {

/// How far a group is from rest, around its pivot. Angles are in degrees.
struct Displacement {
    Point move{};
    double turn = 0;
    Point scale{1, 1};
    Point skew{};
    double opacity = 1;
    bool submerged = false;

    /// Adds this to what other motions have made of the pose.
    void applyTo(Pose& pose, Point pivot) const;
};

/// One of the motions that recipes can name.
struct MotionType {
    enum class Form {
        Loop,       // ends where it began
        Once,       // runs from the first frame to the last
        Keyframes,  // `displace` gets the keyed value as its amounts
        Flip,
        Burst,
        Show,
        Hide,
    };

    /// Null for an unknown name.
    static const MotionType* named(std::string_view name);

    std::string_view name;
    Form form;
    std::string_view pivot{};       // the default; empty when the motion needs none
    std::vector<double> amounts{};  // the defaults
    /// `t` runs from 0 to 1.
    Displacement (*displace)(double t, const double* amounts) = nullptr;
};

/// Between -1 and 1, and always the same for the same seed.
double jitter(double seed);

}  // namespace baker
