#pragma once

// Every kind of prop that a level can ask for: its pictures, its animations and the class that plays them.

#include "Classes/Model/Props/VisualProp.h"

namespace ombrelast {

inline constexpr float kPropFrameSeconds = 0.12f;

struct PropAnimation {
    const char* name;
    const char* frames;
    float frameSeconds = kPropFrameSeconds;
};

enum class PropPlacing {
    Centred,
    AsDrawn,  ///< centred, and deaf to the level's delay, scale and rotation
    TopLeft,
    Scenery,  ///< by its top left corner, and always said to overlap units
};

/// What a prop whose sheet or picture is missing still does. It is placed on the map in every case.
enum class PropWithoutPictures {
    KeepsItsPlace,  ///< takes the level's delay, scale, rotation and overlap, and answers true
    Refuses,        ///< answers false at once
    Ignores,        ///< answers true, set up no further
};

template <class Prop>
Ref<VisualProp> makeProp(const PropKind& kind) {
    return make<Prop>(kind);
}

struct PropKind {
    std::string className;
    /// A sheet if there are animations, else a picture; empty for neither.
    std::string file;
    std::vector<PropAnimation> animations = {};
    Ref<VisualProp> (*create)(const PropKind&) = makeProp<VisualProp>;
    PropPlacing placing = PropPlacing::Centred;
    /// See `VisualProp::powerSpawningDistance`; before the device scale.
    float keepOut = 0;
    PropWithoutPictures withoutPictures = PropWithoutPictures::KeepsItsPlace;
    /// False for the kinds that no level's file can ask for.
    bool inLevels = true;
};

const std::vector<PropKind>& propKinds();

}  // namespace ombrelast
