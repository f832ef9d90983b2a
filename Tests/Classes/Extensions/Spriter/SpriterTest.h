#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Spriter/Spriter.h"
#include "Tests/Engine/Render/PictureTest.h"

namespace ombrelast {

/// Writes small widgets. Each has the images a.png and b.png (files 0 and 1 of folder 0; 20 x 10 on screen) and two
/// placeholders (folder 1; 100 x 40 on screen). Lengths in the files are twice those on screen.
class SpriterTest : public PictureTest {
protected:
    /// The time of a key, and the attributes of each of its objects.
    struct Key {
        int time;
        std::vector<std::string> objects;
        int spin = 1;
    };

    SpriterTest() {
        Utils::setResolutionDisplay(ResolutionDisplay::Medium);
        writeSheetOf("sheet-hd", {"a.png", "b.png"});
    }

    /// A looping animation of 1000 ms.
    static std::string animation(const std::string& name, const std::vector<Key>& keys) {
        std::string mainline;
        std::map<int, std::string> timelines;
        for (int k = 0; k < std::ssize(keys); ++k) {
            mainline += format("<key time='%d'>", keys[k].time);
            for (int i = 0; i < std::ssize(keys[k].objects); ++i) {
                mainline += format("<object_ref timeline='%d' key='%d' z_index='%d'/>", i, k, i);
                timelines[i] += format("<key spin='%d'><object %s/></key>", keys[k].spin, keys[k].objects[i].c_str());
            }
            mainline += "</key>";
        }
        std::string xml = "<animation name='" + name + "' length='1000'><mainline>" + mainline + "</mainline>";
        for (const auto& [id, line] : timelines) xml += format("<timeline id='%d'>%s</timeline>", id, line.c_str());
        return xml + "</animation>";
    }

    static std::string animation(const std::string& name) { return animation(name, {{0, {""}}}); }

    /// NAME.scmlx and NAME.scml; the default animation is "idle". Answers the wrapper's path.
    std::string writeWidget(const std::string& name, const std::string& root, const std::string& children,
                            const std::string& animations) const {
        writeDataFile(name + ".scml",
                      "<data><folder id='0'><file id='0' name='x/a.png' width='40' height='20'/>"
                      "<file id='1' name='b.png' width='40' height='20'/></folder><folder id='1' name='__ref'>"
                      "<file id='0' width='200' height='80'/><file id='1' width='200' height='80'/></folder><entity>" +
                          animations + "</entity></data>");
        return writeDataFile(name + ".scmlx", "<" + root + " id='" + name + "' scml='Assets/" + name +
                                                  ".scml' sprite_plist='Assets/sheet.plist' default_anim='idle'>" +
                                                  children + "</root>");
    }

    /// Shows the widget NAME in the place of a placeholder.
    static std::string nest(const std::string& name, int file = 0) {
        return format("<objref folder='1' file='%d' scmlx='Assets/%s.scmlx'/>", file, name.c_str());
    }

    template <class Widget = SpriterAnim>
    static Ref<Widget> play(const std::string& path) {
        const Ref<Widget> widget = make<Widget>();
        EXPECT_TRUE(widget->initWithSCMLXFile(path));
        widget->runAnimation("idle");
        return add(widget);
    }
};

}  // namespace ombrelast
