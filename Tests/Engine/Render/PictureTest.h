#pragma once

#include "Tests/Support/EngineTest.h"

namespace engine {

/// Writes small pictures, sheets and fonts into the data folder.
class PictureTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    std::string writePicture(const std::string& name, const Image& image) const {
        std::string path = writeDataFile(name, "");
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    static Value frameEntry(const char* rect, const char* offset, const char* sourceSize, bool rotated = false) {
        return Value::dictionary(
            {{"frame", rect}, {"offset", offset}, {"sourceSize", sourceSize}, {"rotated", rotated}});
    }

    /// NAME.plist and NAME.png.
    void writeSheet(const std::string& name, const Value& frames, const Image& image = Image(32, 32)) const {
        writePicture(name + ".png", image);
        const Value metadata = Value::dictionary({{"textureFileName", name + ".png"}});
        writeDataFile(name + ".plist",
                      formatPropertyList(Value::dictionary({{"frames", frames}, {"metadata", metadata}})));
    }

    /// A sheet whose frames are all 20 x 10.
    void writeSheetOf(const std::string& name, const std::vector<std::string>& frameNames) const {
        Value frames = Value::dictionary();
        for (const std::string& frame : frameNames)
            frames.set(frame, frameEntry("{{0,0},{20,10}}", "{0,0}", "{20,10}"));
        writeSheet(name, frames);
    }

    /// "font.fnt": lines are 20 high, and every character is 8 x 12 and advances by 10; "AV" is kerned by -3.
    void writeFont() const {
        writePicture("font.png", Image(32, 32));
        std::string text = "common lineHeight=20\npage id=0 file=\"font.png\"\nkerning first=65 second=86 amount=-3\n";
        for (const char32_t character : std::u32string_view(U" ?ABVé")) {
            text += format("char id=%d x=0 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0\n",
                           static_cast<int>(character));
        }
        writeDataFile("font.fnt", text);
    }

    /// Expects that a problem naming `file` was reported, and takes it.
    static void expectProblemWith(const std::string& file) {
        EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr(file)));
    }
};

}  // namespace engine
