#pragma once

// The settings of each kind of Spriter widget, as the root of its wrapper file gives them. What a file leaves out is
// empty.

#include <string>
#include <vector>

#include "Classes/Prelude.h"

namespace ombrelast {

struct SpriterBaseType : Object {
    std::string objID;
    /// The animation file.
    std::string scmlPath;
    std::string pathPrefix;
    std::string spritePlist;
    /// What the widget plays when it is nested in another.
    std::string defaultAnimation;
    /// The root element's name, for plain and manual animations.
    std::string refType;
};

struct SpriterAnimationType : SpriterBaseType {};

struct SpriterMenuType : SpriterBaseType {
    int backgroundFolder = 0;
    int backgroundFile = 0;
    std::string appearAnimation;
    std::string idleAnimation;
    std::string disappearAnimation;
};

struct SpriterMenuItemType : SpriterBaseType {
    int backgroundFolder = 0;
    int backgroundFile = 0;
    int paddingTop = 0;
    int paddingLeft = 0;
    int paddingBottom = 0;
    int paddingRight = 0;
};

struct SpriterButtonType : SpriterMenuItemType {
    std::string normalAnimation;
    std::string selectedAnimation;
    std::string disabledAnimation;
};

/// One of a toggle's states, with the animations that show it at rest and under a finger.
struct SpriterToggleState {
    const std::string& getname() const { return name; }

    std::string name;
    std::string normalState;
    std::string selectedState;
};

struct SpriterToggleType : SpriterMenuItemType {
    std::vector<SpriterToggleState> stateArray;
    std::string disabledAnimation;
};

struct SpriterTTFLabelType : SpriterBaseType {
    /// A role of `Fonts::getFontByName`.
    std::string fontName;
    int fontSize = 20;
    VerticalTextAlignment vertAlign = VerticalTextAlignment::Center;
    TextAlignment horzAlign = TextAlignment::Center;
    std::string labelText;
    Color3B labelColor = kRed;
    /// Lines are broken at this width; 0 is never.
    int width = 0;
    Point offset;
};

}  // namespace ombrelast
