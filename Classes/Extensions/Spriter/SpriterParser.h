#pragma once

#include "Classes/Extensions/Spriter/SpriterAnim.h"
#include "Classes/Extensions/Spriter/XmlReader.h"

namespace ombrelast {

/// Reads a widget's two files into it: the wrapper (".scmlx"), whose root names the kind of widget, and the animation
/// file (".scml") that the wrapper names. Whatever it does not know is ignored. An unusable file is reported.
class SpriterParser : public Object {
public:
    static Ref<SpriterParser> create() { return make<SpriterParser>(); }

    /// Fills a widget of the game's own, which may not be a label. The caller then loads it.
    bool parseSCMLX(const std::string& path, SpriterAnim& widget);
    /// Makes and fills the kind of widget that the wrapper asks for; null on failure. The caller then loads it.
    Ref<SpriterAnim> createSpriterFromSCMLX(const std::string& path, SpriterNode* parent);

    /// Reads the settings of an "SCMLTTFLabel" root into a widget of the caller's: there is no kind of widget for it.
    void parseSpriterAnimTTFLabel(const XmlElement& root, SpriterAnim& widget);

    /// Linear for an unknown word.
    static InterpolatorType interpTypeForString(std::string_view word);

private:
    struct RootKind;

    static const RootKind* kindOf(std::string_view rootName, bool nested);
    bool parseWidget(const XmlElement& root, const RootKind& kind, SpriterAnim& widget);
    template <class Type>
    Type& beginType(const XmlElement& root);

    void parseSpriterAnimation(const XmlElement& root);
    void parseSpriterAnimManual(const XmlElement& root);
    void parseSpriterAnimMenu(const XmlElement& root);
    void parseSpriterAnimMenuItemButton(const XmlElement& root);
    void parseSpriterAnimMenuItemToggle(const XmlElement& root);
    void parseSpriterAnimBMFontLabel(const XmlElement& root);
    /// False when the element is not one of those that every root may hold.
    bool parseSpriterExtended(const XmlElement& element);
    void parseEasing(const XmlElement& element);

    bool parseSCML(const std::string& path);
    std::vector<std::string> parseFolder(const XmlElement& folder, std::vector<SpriterFile>& imageFiles);
    /// `size` is the file's own, which `file` holds in whole points.
    void shareSize(const SpriterFile& file, Size size);
    void parseAnimation(const XmlElement& element);

    Ref<SpriterAnim> target_;
};

}  // namespace ombrelast
