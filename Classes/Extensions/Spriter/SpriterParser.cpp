/*
 * Reads a widget's wrapper document and then the animation document it names, and fills the widget
 * with what they hold. The wrapper's root name picks a RootKind, whose read method makes the type
 * record through beginType; the extension, image and easing children follow, and parseSCML comes
 * last. That order matters, because parseSCML needs scmlPath from the type record, and shareSize
 * can only give sizes to wrapper entries that are already in the widget. The methods share
 * target_, the widget being filled, which is set for one parse and reset after it, so a parser
 * handles one widget at a time.
 */
#include "Classes/Extensions/Spriter/SpriterParser.h"

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Spriter/Spriter.h"

namespace ombrelast {
namespace {

/// Far beyond any real length, time or factor, and small enough for sums and products to stay finite.
constexpr double kLargestNumber = 1e9;

std::vector<const XmlElement*> childrenOf(const XmlElement& element) {
    std::vector<const XmlElement*> children;
    for (const XmlElement* child = element.firstChild; child; child = child->nextSibling) children.push_back(child);
    return children;
}

bool isNamed(const XmlElement* element, std::string_view name) {
    return element->name == name;
}

/// What other tools keep beside the animations of an entity: costume maps, bone and variable definitions.
bool isEntityExtra(const XmlElement* element) {
    return isNamed(element, "character_map") || isNamed(element, "obj_info") || isNamed(element, "var_defs");
}

std::string text(const XmlElement* element, std::string_view attribute) {
    return XmlReader::valueOfAttributeNamed(attribute, element);
}

int integer(const XmlElement* element, std::string_view attribute) {
    return parseInt(text(element, attribute));
}

// The limit also fits a 32-bit int, whose largest value is 2,147,483,647, so a bounded number can
// be cast to int without overflow.
double bounded(double number) {
    return std::clamp(number, -kLargestNumber, kLargestNumber);
}

// The fallback stands in only for an empty value; a written 0 stays 0.
float real(const XmlElement* element, std::string_view attribute, float fallback = 0) {
    const std::string value = text(element, attribute);
    return value.empty() ? fallback : static_cast<float>(bounded(parseDouble(value)));
}

/// The value that stands at the word's place among the `words`.
template <class Enum>
Enum choose(std::string_view word, std::initializer_list<std::string_view> words, Enum fallback) {
    // The place found is cast straight to the enum, so the words must be listed in the order of
    // its values, counted from 0: in "top", "center", "bottom", the word "center" gives 1. A word
    // that is not listed, the empty one included, gives the fallback.
    const auto found = std::ranges::find(words, word);
    return found == words.end() ? fallback : static_cast<Enum>(found - words.begin());
}

/// Ids are places in a list. An entry whose id is no such place is dropped.
template <class T>
void insertAt(std::vector<T>& list, int id, T entry) {
    // An id equal to the size appends, so entries have to come in rising order without gaps: ids
    // 0, 1, 3 keep the first two, since 3 is beyond the size of 2. A repeated id goes in front of
    // the earlier entry and moves it up one place.
    if (id >= 0 && id <= std::ssize(list)) list.insert(list.begin() + id, std::move(entry));
}

/// Null, reported, unless the file has a root element. A file that breaks off is read as far as it goes, and reported
/// too: what it lacks, such as some buttons of a menu, would otherwise be missed without a word.
Ref<XmlReader> readDocument(const std::string& path) {
    Ref<XmlReader> document = XmlReader::create();
    std::string error;
    document->initWithXMLFile(path, error);
    if (!document->getRootElement()) {
        reportProblem("Cannot read the Spriter file %s: %s", path.c_str(),
                      error.empty() ? "no element" : error.c_str());
        return nullptr;
    }
    if (!document->isComplete()) reportProblem("The Spriter file %s breaks off before its end", path.c_str());
    return document;
}

void reportUnknownRoot(const std::string& path) {
    reportProblem("The Spriter file %s does not describe a usable widget", path.c_str());
}

template <class Widget>
Ref<SpriterAnim> makeWidget() {
    return make<Widget>();
}

std::string animationOf(const XmlElement& root, std::string_view role) {
    return text(XmlReader::childElementNamed(role, &root), "name");
}

template <class Type>
void readBackground(const XmlElement& root, Type& type) {
    const XmlElement* background = XmlReader::childElementNamed("background_img", &root);
    type.backgroundFolder = integer(background, "folder");
    type.backgroundFile = integer(background, "file");
}

void readLabelSetting(const XmlElement* child, SpriterTTFLabelType& type) {
    if (isNamed(child, "font")) {
        type.fontName = text(child, "name");
    } else if (isNamed(child, "align")) {
        type.vertAlign = choose(text(child, "vertical"), {"top", "center", "bottom"}, type.vertAlign);
        type.horzAlign = choose(text(child, "horizontal"), {"left", "center", "right"}, type.horzAlign);
    } else if (isNamed(child, "color") && child->firstAttribute) {
        // Channels are meant to lie in 0..255; the cast keeps the low eight bits, so 300 becomes
        // 44.
        const auto channel = [&](const char* name) { return static_cast<std::uint8_t>(integer(child, name)); };
        type.labelColor = {channel("r"), channel("g"), channel("b")};
    } else if (isNamed(child, "string")) {
        type.labelText = XmlReader::textForElement(child).value_or("");
    }
}

// The tag itself is kept as refType, which tells an objref from a menuitem. Width and height stay
// 0 until shareSize meets the same folder and file in the animation document.
SpriterExtension readExtension(const XmlElement* element) {
    return {.objID = text(element, "id"),
            .folderID = integer(element, "folder"),
            .fileID = integer(element, "file"),
            .scmlxPath = text(element, "scmlx"),
            .refType = element->name};
}

// The clip and replacement ids stay at kNoSpriterImage unless their child element is present, so
// they match no image whose ids are 0 or more. The three sizes are filled in later by shareSize.
SpriterImage readImageProperties(const XmlElement* element) {
    SpriterImage image;
    image.name = text(element, "id");
    image.imageFolder = integer(element, "folder");
    image.imageFile = integer(element, "file");
    for (const XmlElement* child : childrenOf(*element)) {
        if (isNamed(child, "blend")) {
            image.setBlendTypeFromString(text(child, "type"));
        } else if (isNamed(child, "clip")) {
            image.clipImageFolder = integer(child, "folder");
            image.clipImageFile = integer(child, "file");
        } else if (isNamed(child, "replace")) {
            image.replacementImageFolder = integer(child, "folder");
            image.replacementImageFile = integer(child, "file");
        } else if (isNamed(child, "particle")) {
            image.particleFilename = Utils::lastPathCompoent(text(child, "particleEffect"));
            image.particlePositionType =
                choose(text(child, "positionType"), {"free", "rel", "grouped"}, image.particlePositionType);
            image.autoRemoveParticlesOnFinish = text(child, "autoRemoveOnFinish") == "YES";
        }
    }
    return image;
}

SpriterMainlineKey readMainlineKey(const XmlElement* element) {
    SpriterMainlineKey key{integer(element, "time"), integer(element, "id"), {}};
    for (const XmlElement* ref : childrenOf(*element)) {
        if (isNamed(ref, "bone_ref")) continue;  // a bone has no picture
        // The timeline and key numbers are stored unchecked; SpriterAnimation::findKey does the
        // range test.
        key.objectRefs.push_back(
            {integer(ref, "timeline"), integer(ref, "key"), integer(ref, "id"), integer(ref, "z_index")});
    }
    return key;
}

SpriterTimelineKey readTimelineKey(const XmlElement* element, int timelineID) {
    SpriterTimelineKey key;
    key.keyID = integer(element, "id");
    key.timelineID = timelineID;
    key.time = integer(element, "time");
    key.spin = integer(element, "spin");
    if (key.spin == 0) key.spin = 1;
    // The last child is taken as the pose. A key without children keeps the record's defaults,
    // with both scales and the opacity at 0.
    if (const XmlElement* object = element->lastChild) {
        key.folder = integer(object, "folder");
        key.file = integer(object, "file");
        key.position = {real(object, "x"), real(object, "y")};
        // Without pivots in the file the anchor is (0, 1), and without scales the object keeps its
        // full size.
        key.anchorPoint = {real(object, "pivot_x"), real(object, "pivot_y", 1)};
        key.scaleX = real(object, "scale_x", 1);
        key.scaleY = real(object, "scale_y", 1);
        key.rotation = real(object, "angle");
        key.opacity = real(object, "a");
        if (key.opacity == 0) key.opacity = 1;
    }
    return key;
}

SpriterTimeline readTimeline(const XmlElement* element) {
    SpriterTimeline timeline{integer(element, "id"), {}};
    for (const XmlElement* key : childrenOf(*element)) {
        if (isNamed(key, "meta")) continue;  // another tool's variables, which would shift the keys' places
        timeline.keys.push_back(readTimelineKey(key, timeline.timelineID));
    }
    return timeline;
}

}  // namespace

// One row of the table in kindOf. makeWidget builds the widget for createSpriterFromSCMLX, while
// parseSCMLX fills the one it is given and needs only read. Rows with onlyNested are passed over
// for a top-level document, and rows with isPrefix accept any root name that begins with theirs.
struct SpriterParser::RootKind {
    std::string_view name;
    Ref<SpriterAnim> (*makeWidget)();
    void (SpriterParser::*read)(const XmlElement&);
    bool onlyNested = false;
    bool isPrefix = false;
};

const SpriterParser::RootKind* SpriterParser::kindOf(std::string_view rootName, bool nested) {
    using Parser = SpriterParser;
    // The first match wins, so the exact SCMLToggle row stands before the SCMLTogg prefix. A
    // nested root such as SCMLToggle2 falls through to the last row, while a top-level one finds
    // nothing. The table is static, so the returned pointer stays valid after the call.
    static constexpr RootKind kKinds[] = {
        {"SCMLAnimation", makeWidget<SpriterAnim>, &Parser::parseSpriterAnimation},
        {"SCMLMenu", makeWidget<SpriterAnimMenu>, &Parser::parseSpriterAnimMenu},
        {"SCMLButton", makeWidget<SpriterAnimMenuItemButton>, &Parser::parseSpriterAnimMenuItemButton},
        {"SCMLToggle", makeWidget<SpriterAnimMenuItemToggle>, &Parser::parseSpriterAnimMenuItemToggle},
        {"SCMLManual", makeWidget<SpriterAnimManual>, &Parser::parseSpriterAnimManual},
        {"SCMLAnim", makeWidget<SpriterAnim>, &Parser::parseSpriterAnimation, true},
        {"SCMLBMFontLabel", makeWidget<SpriterAnimBMFontLabel>, &Parser::parseSpriterAnimBMFontLabel, true},
        {"SCMLTogg", makeWidget<SpriterAnimMenuItemToggle>, &Parser::parseSpriterAnimMenuItemToggle, true, true},
    };
    for (const RootKind& kind : kKinds) {
        if (kind.onlyNested && !nested) continue;
        if (kind.isPrefix ? rootName.starts_with(kind.name) : rootName == kind.name) return &kind;
    }
    return nullptr;
}

// Fills a widget that the caller has already made, and does not compare its class with the root's
// kind. Names meant for nested widgets only, such as SCMLAnim, are refused here.
bool SpriterParser::parseSCMLX(const std::string& path, SpriterAnim& widget) {
    const Ref<XmlReader> document = readDocument(path);
    if (!document) return false;
    const XmlElement& root = *document->getRootElement();
    if (const RootKind* kind = kindOf(root.name, false)) return parseWidget(root, *kind, widget);
    reportUnknownRoot(path);
    return false;
}

Ref<SpriterAnim> SpriterParser::createSpriterFromSCMLX(const std::string& path, SpriterNode* parent) {
    const Ref<XmlReader> document = readDocument(path);
    if (!document) return nullptr;
    const XmlElement& root = *document->getRootElement();
    const RootKind* kind = kindOf(root.name, true);
    if (!kind) {
        reportUnknownRoot(path);
        return nullptr;
    }
    const Ref<SpriterAnim> widget = kind->makeWidget();
    // The widget is initialised before any of the document is put into it. If either step fails,
    // the caller gets null instead of a half-filled widget.
    return widget->initWithSCMLXFile({}, parent) && parseWidget(root, *kind, *widget) ? widget : nullptr;
}

bool SpriterParser::parseWidget(const XmlElement& root, const RootKind& kind, SpriterAnim& widget) {
    target_ = &widget;
    (this->*kind.read)(root);
    // The result is ignored, since children such as toggle_state or font have been taken by the
    // read method above.
    for (const XmlElement* child : childrenOf(root)) parseSpriterExtended(*child);
    // A false result leaves the widget with its type data and wrapper entries, but with no
    // animations or files from the animation document.
    const bool parsed = parseSCML(Utils::configPath(widget.getspriterTypeData()->scmlPath));
    target_.reset();
    return parsed;
}

// The record goes to the widget before it is filled, and the widget's Ref keeps it alive once the
// local one is gone, so callers may go on writing through the returned reference. It can be used
// only while target_ is set.
template <class Type>
Type& SpriterParser::beginType(const XmlElement& root) {
    const Ref<Type> type = make<Type>();
    target_->setspriterTypeData(type);
    type->objID = text(&root, "id");
    type->scmlPath = text(&root, "scml");
    type->spritePlist = text(&root, "sprite_plist");
    type->pathPrefix = text(&root, "path");
    type->defaultAnimation = text(&root, "default_anim");
    return *type;
}

void SpriterParser::parseSpriterAnimation(const XmlElement& root) {
    beginType<SpriterAnimationType>(root).refType = root.name;
}

void SpriterParser::parseSpriterAnimManual(const XmlElement& root) {
    parseSpriterAnimation(root);
}

void SpriterParser::parseSpriterAnimMenu(const XmlElement& root) {
    auto& type = beginType<SpriterMenuType>(root);
    type.appearAnimation = animationOf(root, "appear_anim");
    type.idleAnimation = animationOf(root, "idle_anim");
    type.disappearAnimation = animationOf(root, "disappear_anim");
    readBackground(root, type);
}

void SpriterParser::parseSpriterAnimMenuItemButton(const XmlElement& root) {
    auto& type = beginType<SpriterButtonType>(root);
    type.paddingTop = integer(&root, "padding_top");
    type.paddingLeft = integer(&root, "padding_left");
    type.paddingBottom = integer(&root, "padding_bottom");
    type.paddingRight = integer(&root, "padding_right");
    type.normalAnimation = animationOf(root, "normal_anim");
    type.selectedAnimation = animationOf(root, "selected_anim");
    type.disabledAnimation = animationOf(root, "disabled_anim");
    readBackground(root, type);
}

void SpriterParser::parseSpriterAnimMenuItemToggle(const XmlElement& root) {
    auto& type = beginType<SpriterToggleType>(root);
    type.disabledAnimation = animationOf(root, "disabled_anim");
    for (const XmlElement* child : childrenOf(root)) {
        if (!isNamed(child, "toggle_state")) continue;
        type.stateArray.push_back({text(child, "id"), text(child, "normal"), text(child, "selected")});
        // The states are kept in the type record in any case; a widget that is a toggle also gets
        // its own copy.
        if (auto* toggle = as<SpriterAnimMenuItemToggle>(target_)) toggle->addSubState(type.stateArray.back());
    }
}

void SpriterParser::parseSpriterAnimBMFontLabel(const XmlElement& root) {
    auto& type = beginType<SpriterTTFLabelType>(root);
    type.offset = Value(text(&root, "offset")).asPoint() * typeDevice();
    for (const XmlElement* child : childrenOf(root)) {
        readLabelSetting(child, type);
        if (isNamed(child, "width") && child->firstAttribute) {
            // The first attribute counts, whatever its name. The product is worked out in double
            // and bounded before the cast: 120 at a typeDevice of 2 gives 240.
            const double width = parseInt(child->firstAttribute->value);
            type.width = static_cast<int>(bounded(width * typeDevice()));
        }
    }
}

// Reads only this element: scmlPath is stored, but no animation document is opened. Since it sets
// and resets target_ itself, it must not run inside another parse of the same parser, which would
// then lose its widget.
void SpriterParser::parseSpriterAnimTTFLabel(const XmlElement& root, SpriterAnim& widget) {
    target_ = &widget;
    auto& type = beginType<SpriterTTFLabelType>(root);
    for (const XmlElement* child : childrenOf(root)) {
        if (parseSpriterExtended(*child)) continue;
        readLabelSetting(child, type);
        if (isNamed(child, "font")) type.fontSize = integer(child, "size");
    }
    target_.reset();
}

bool SpriterParser::parseSpriterExtended(const XmlElement& element) {
    if (isNamed(&element, "objref") || isNamed(&element, "menuitem")) {
        target_->getspriterExtensions().push_back(std::make_shared<SpriterExtension>(readExtension(&element)));
    } else if (isNamed(&element, "img_prop")) {
        target_->getspriterImageProperties().push_back(std::make_shared<SpriterImage>(readImageProperties(&element)));
    } else if (isNamed(&element, "ease")) {
        parseEasing(element);
    } else {
        return false;
    }
    return true;
}

void SpriterParser::parseEasing(const XmlElement& element) {
    const Interpolator curve(interpTypeForString(text(&element, "function")), 0, real(&element, "inrate"),
                             real(&element, "outrate"), real(&element, "period"));
    target_->addEasing({text(&element, "anim_name"), curve});
}

// The places count as enum values, as choose requires: Linear is 0, EaseIn 1 and BounceIn 9. A
// word added in the middle would shift all that follow.
InterpolatorType SpriterParser::interpTypeForString(std::string_view word) {
    return choose(word, {"Linear",        "EaseIn",         "EaseOut",         "EaseInOut", "EaseOutIn", "ElasticIn",
                         "ElasticOut",    "ElasticInOut",   "ElasticOutIn",    "BounceIn",  "BounceOut", "BounceInOut",
                         "SineIn",        "SineOut",        "SineInOut",       "BackIn",    "BackOut",   "BackInOut",
                         "ExponentialIn", "ExponentialOut", "ExponentialInOut"},
                  InterpolatorType::Linear);
}

bool SpriterParser::parseSCML(const std::string& path) {
    const Ref<XmlReader> document = readDocument(path);
    if (!document) return false;
    SpriterAnim::Files folders;
    std::vector<SpriterFile> imageFiles;
    for (const XmlElement* child : childrenOf(*document->getRootElement())) {
        if (isNamed(child, "folder")) {
            // parseFolder runs even if the folder's id is then refused, so its images still reach
            // imageFiles and shareSize.
            insertAt(folders, integer(child, "id"), parseFolder(*child, imageFiles));
        } else if (isNamed(child, "entity")) {
            // The animations of all entities go into the widget's one map.
            for (const XmlElement* animation : childrenOf(*child)) {
                if (!isEntityExtra(animation)) parseAnimation(*animation);
            }
        }
    }
    target_->setfiles(std::move(folders));
    target_->setimageFiles(std::move(imageFiles));
    return true;
}

std::vector<std::string> SpriterParser::parseFolder(const XmlElement& folder, std::vector<SpriterFile>& imageFiles) {
    // A folder whose name contains __ref holds placeholders. Its list of names stays empty, yet
    // the folder keeps its place and its files still pass on their sizes, which the extensions
    // need.
    const bool holdsPlaceholders = text(&folder, "name").find("__ref") != std::string::npos;
    std::vector<std::string> names;
    for (const XmlElement* child : childrenOf(folder)) {
        const Size size(real(child, "width"), real(child, "height"));
        const SpriterFile file{integer(&folder, "id"), integer(child, "id"),
                               Utils::lastPathCompoent(text(child, "name")), static_cast<int>(size.width),
                               static_cast<int>(size.height)};
        shareSize(file, size);
        imageFiles.push_back(file);
        if (!holdsPlaceholders) insertAt(names, file.fileID, file.fileName);
    }
    return names;
}

/// The wrapper names images, but only the animation file knows how large they are.
void SpriterParser::shareSize(const SpriterFile& file, Size size) {
    // An image can be listed by several entries and in several roles, so the search goes on after
    // a match, and the three tests for an image are separate.
    const auto isFile = [&](int folder, int id) { return folder == file.folderID && id == file.fileID; };
    for (const auto& extension : target_->getspriterExtensions()) {
        if (!isFile(extension->folderID, extension->fileID)) continue;
        extension->width = size.width;
        extension->height = size.height;
    }
    for (const auto& image : target_->getspriterImageProperties()) {
        if (isFile(image->imageFolder, image->imageFile)) image->imageSize = size;
        if (isFile(image->replacementImageFolder, image->replacementImageFile)) image->replacementImageSize = size;
        if (isFile(image->clipImageFolder, image->clipImageFile)) image->clipImageSize = size;
    }
}

void SpriterParser::parseAnimation(const XmlElement& element) {
    const auto animation = std::make_shared<SpriterAnimation>();
    animation->animID = integer(&element, "id");
    animation->name = text(&element, "name");
    animation->duration = real(&element, "length");
    const std::string looping = text(&element, "looping");
    // Anything but these two words loops, an empty value included.
    animation->looping = looping != "false" && looping != "0";
    for (const XmlElement* child : childrenOf(element)) {
        if (isNamed(child, "mainline")) {
            for (const XmlElement* key : childrenOf(*child)) animation->mainline.push_back(readMainlineKey(key));
        } else if (isNamed(child, "timeline")) {
            // Timelines are kept in document order, and findKey counts by that order, not by
            // timelineID.
            animation->timelines.push_back(readTimeline(child));
        }
    }
    // The name is the key, so a later animation with the same name replaces the earlier one.
    target_->getanimations()[animation->name] = animation;
}

}  // namespace ombrelast
