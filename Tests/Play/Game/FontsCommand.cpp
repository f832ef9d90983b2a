// A board that sets one text in every bitmap font of the data folder, so that a script can see each glyph drawn.

#include <algorithm>

#include "Classes/Prelude.h"
#include "Engine/Files/File.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Ui/LabelBMFont.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

constexpr int kColumns = 2;
constexpr int kBoardZ = 100000;   // above every layer of a screen
constexpr float kMargin = 0.02f;  // of the window's height, all round and between the lines
const Color4B kBoard{17, 34, 68, 255};

/// Every font file, as labels name it, from the two folders that the search paths hold, largest class first.
std::vector<std::string> fontFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"Fonts/fonts_ipad_hd", "Fonts/fonts_ipad_sd"}) {
        std::vector<std::string> names = listFolder(FileSystem::shared().getDataFolder() + folder);
        std::erase_if(names, [](const std::string& name) { return !name.ends_with(".fnt"); });
        files.insert(files.end(), names.begin(), names.end());
    }
    return files;
}

const Command kFonts("fonts", [](Driver&, Line& line) {
    const std::string text = line.word();
    Scene* scene = Director::shared().getRunningScene();
    if (!scene) throw std::runtime_error("no scene is running");

    const std::vector<std::string> files = fontFiles();
    if (files.empty()) throw std::runtime_error("the data folder has no fonts");
    const Size window = Director::shared().getWinSize();
    const float margin = window.height * kMargin;
    const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
    const Size cell{(window.width - margin) / kColumns - margin, (window.height - margin) / rows - margin};

    const Ref<LayerColor> board = LayerColor::create(kBoard, window);
    for (std::size_t number = 0; number < files.size(); ++number) {
        const std::string name = files[number].substr(0, files[number].size() - 4);
        const Ref<LabelBMFont> label = LabelBMFont::create(std::string(name).append("  ").append(text), files[number]);
        if (!label) continue;  // reported by the font's loader
        const Size size = label->getContentSize();
        // Large fonts are shrunk to their cell; none is enlarged, so that each is seen at its own size.
        label->setScale(
            std::min({1.0f, cell.width / std::max(size.width, 1.0f), cell.height / std::max(size.height, 1.0f)}));
        label->setAnchorPoint({0, 0.5f});
        const int column = static_cast<int>(number) / rows;
        const int row = static_cast<int>(number) % rows;
        label->setPosition(
            {margin + column * (cell.width + margin), window.height - margin - (row + 0.5f) * (cell.height + margin)});
        board->addChild(label.get());
    }
    scene->addChild(board.get(), kBoardZ);
});

}  // namespace
}  // namespace ombrelast
