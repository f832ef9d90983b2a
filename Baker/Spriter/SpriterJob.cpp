/*
 * Bakes a widget source into its wrapper and animation file. bakeSpriter makes one Measurer and a
 * WidgetWriter for the outermost widget, and a writer makes further writers for the widgets
 * written inside its own, passing on its sheets and the Measurer. Each writer works in stages: it
 * collects the objects into a cast, builds the animations, which may add frames to that cast,
 * numbers the frames as files, and only then describes everything as XML. The order matters since
 * wrapper entries and animation keys alike point at files by number.
 */
#include "Baker/Spriter/SpriterJob.h"

#include <algorithm>
#include <cmath>

#include "Baker/Core/Text.h"
#include "Baker/Data/Repetition.h"
#include "Baker/Spriter/SpriterAnimation.h"
#include "Baker/Sprites/Recipe.h"

namespace baker {
namespace {

// Cut from the source's path to give the stem of the output files, and added to a stem to find
// another widget's source.
constexpr std::string_view kSuffix = ".spriter.json";
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// How a type of widget is written. A role's name is both the key under which a source may name an
// animation and that animation's name when it does not.
struct WidgetType {
    std::string name;
    std::string rootTag;
    std::vector<std::string> roles;  // the animations that the wrapper names
    // Such a widget must have a size or an image, and its parent writes it as a menuitem rather
    // than an objref.
    bool isMenuItem = false;
};

const WidgetType& typeOf(const Json& widget) {
    static const WidgetType kTypes[] = {
        {"animation", "SCMLAnimation", {}},
        {"manual", "SCMLManual", {}},
        {"label", "SCMLBMFontLabel", {}},
        {"menu", "SCMLMenu", {"appear", "idle", "disappear"}},
        {"button", "SCMLButton", {"normal", "selected", "disabled"}, true},
        {"toggle", "SCMLToggle", {"disabled"}, true},
    };
    const auto* type = std::ranges::find(kTypes, widget.string("type", "animation"), &WidgetType::name);
    if (type == std::end(kTypes)) widget.at("type").fail("unknown type of widget");
    return *type;
}

/// A list of two numbers, or one number for both.
Point pointOf(const Json& object, std::string_view key, Point fallback) {
    const Json* value = object.find(key);
    if (!value) return fallback;
    if (value->isNumber()) return {value->number(), value->number()};
    if (value->array().size() != 2) value->fail("'" + value->key + "' needs two numbers");
    return {value->children[0].number(), value->children[1].number()};
}

/// The members of an optional table, with their "each" worked out.
std::vector<Json> entriesOf(const Json& widget, std::string_view key) {
    std::vector<Json> entries;
    if (!widget.find(key)) return entries;
    for (const Json& member : widget.at(key).members())
        std::ranges::move(repetitionsOf(member), std::back_inserter(entries));
    return entries;
}

std::string frameName(const std::string& image) {
    return image.ends_with(".png") ? image : image + ".png";
}

/// Paths without extension: the sheet that a widget loads, then those that its screen has loaded.
using Sheets = std::vector<std::string>;

// Own sheets come first, so frames are looked up there before the outer ones, and the wrapper
// names the first of them: "a,b" inside a widget with c gives a, b, c. Names are resolved from the
// file that holds them.
Sheets sheetsOf(const Json& widget, Sheets outer) {
    const Json* names = widget.find("sheet");
    if (!names) return outer;
    Sheets own;
    for (const auto& name : split(names->string(), ",")) own.push_back(resolvePath(names->where.file, name));
    own.insert(own.end(), outer.begin(), outer.end());
    return own;
}

/// Finds the sizes of frames in the recipes of their sheets, so that a source cannot disagree with its pictures.
class Measurer {
public:
    explicit Measurer(Job& job) : job_(job) {}

    Point frame(const std::string& image, const Sheets& sheets, const Location& where) {
        for (const auto& sheet : sheets) {
            const std::string path = sheet + ".sheet.json";
            job_.read(path, where);
            // A recipe is built only for a path not met before, so the widgets that share this
            // Measurer share its recipes.
            Recipe& recipe = recipes_.try_emplace(path, job_, path).first->second;
            // Only the first sheet of a recipe is searched, and the first of the widget's sheets
            // that has the frame wins.
            for (const Run& run : recipe.sheets().at(0).runs) {
                if (std::ranges::count(run.frames, frameName(image), &Run::Frame::name)) return recipe.frameSize(run);
            }
        }
        throw Error(where, "no sheet of this widget has the frame " + frameName(image));
    }

    /// A widget is as large as its first image, unless it says otherwise.
    Point widget(const Json& widget, const Sheets& outer) {
        if (widget.find("size")) return pointOf(widget, "size", {});
        // Looks only at the widget's own images. Nested widgets are passed over, so a plain widget
        // made of those alone gets the default Point.
        for (const Json& object : entriesOf(widget, "objects")) {
            if (const Json* image = object.find("image"))
                return frame(image->string(), sheetsOf(widget, outer), image->where);
        }
        if (typeOf(widget).isMenuItem) widget.fail("a button or toggle without an image needs a size");
        return {};
    }

private:
    Job& job_;
    std::map<std::string, Recipe> recipes_;
};

/// Writes the two files of one widget.
class WidgetWriter {
public:
    WidgetWriter(Job& job, Measurer& measurer, const Json& source, std::string stem, const Sheets& outer)
        : job_(job), measurer_(measurer), source_(source), stem_(std::move(stem)), sheets_(sheetsOf(source, outer)) {}

    void write() {
        // Keys such as "at" and "hidden" describe the widget's place in its parent, but a widget
        // written inside another is one object with both, so they must pass here too.
        source_.allowKeys({"type",     "id",     "sheet",  "objects", "animations", "default", "size",
                           "padding",  "states", "appear", "idle",    "disappear",  "normal",  "selected",
                           "disabled", "font",   "text",   "color",   "align",      "width",   "offset",
                           "at",       "pivot",  "scale",  "angle",   "opacity",    "hidden"});
        // An animation looks up objects by name and notes which are shown as it is built, so the
        // cast must be complete first.
        for (const Json& object : entriesOf(source_, "objects")) addActor(object);
        readAnimations();
        std::vector<SpriterAnimation> animations;
        for (const Json& animation : animations_) animations.emplace_back(animation, cast_);
        // Only now is it known how many frames each actor has.
        for (Actor& actor : cast_) addFiles(actor);

        // Every firstFile is set by now, even for an object that a clip mentions before its turn.
        Element wrapper = describeWidget();
        for (const Actor& actor : cast_) describeActor(actor, wrapper);
        Element entity{"entity", {{"id", "0"}, {"name", fileNameOf(stem_)}}};
        for (const SpriterAnimation& animation : animations) {
            entity.children.push_back(animation.toXml(static_cast<int>(entity.children.size())));
            if (const Element easing = animation.easing(); !easing.tag.empty()) wrapper.children.push_back(easing);
        }
        const Element data{"spriter_data", {}, {folders_[Actor::Images], folders_[Actor::Placeholders], entity}};
        job_.write(stem_ + ".scmlx", std::string(kDeclaration) + wrapper.toString());
        job_.write(stem_ + ".scml", std::string(kDeclaration) + data.toString());
    }

private:
    struct Nested {
        std::string stem;
        bool isMenuItem;
    };

    void addActor(const Json& object) {
        Actor actor;
        actor.name = object.key;
        actor.source = object;
        actor.position = pointOf(object, "at", actor.position);
        actor.pivot = pointOf(object, "pivot", actor.pivot);
        actor.scale = pointOf(object, "scale", actor.scale);
        actor.angle = object.number("angle", 0);
        actor.opacity = object.number("opacity", 1);
        actor.hidden = object.boolean("hidden", false);
        if (object.find("image")) {
            object.allowKeys({"image", "id", "size", "at", "pivot", "scale", "angle", "opacity", "hidden", "blend",
                              "clip", "particle"});
            actor.frames = {object.at("image").string()};
        } else {
            actor.folder = Actor::Placeholders;
            actor.frames = {actor.name};
            // addNested is evaluated as an argument, so the nested widget is registered, and
            // written if it is inline, even when "size" replaces the size it returns.
            actor.size = pointOf(object, "size", addNested(object));
        }
        cast_.push_back(std::move(actor));
    }

    /// Returns the nested widget's size.
    Point addNested(const Json& object) {
        if (const Json* name = object.find("widget")) {
            object.allowKeys({"widget", "id", "size", "at", "pivot", "scale", "angle", "opacity", "hidden"});
            // A widget named by "widget" has a source of its own, so it is only read for its type
            // and size, and gets none of the sheets around it.
            const std::string stem = resolvePath(job_.source(), name->string());
            const Json widget = job_.readJson(stem + std::string(kSuffix), name->where);
            nested_[object.key] = {stem, typeOf(widget).isMenuItem};
            return measurer_.widget(widget, {});
        }
        // The object "door" inside "shop" becomes shop_door.scmlx and shop_door.scml. Its own
        // nested widgets are written in the same way, each before its parent's files.
        const std::string stem = stem_ + "_" + object.key;
        nested_[object.key] = {stem, typeOf(object).isMenuItem};
        WidgetWriter(job_, measurer_, object, stem, sheets_).write();
        return measurer_.widget(object, sheets_);
    }

    /// An animation that the widget needs and does not describe shows everything at rest.
    void readAnimations() {
        animations_ = entriesOf(source_, "animations");
        // Adds an empty animation unless one of that name exists, so two roles may share a name.
        const auto need = [&](const std::string& name) {
            if (std::ranges::count(animations_, name, &Json::key)) return;
            animations_.push_back(Json::make(Json::Type::Object));
            animations_.back().key = name;
        };
        const WidgetType& type = typeOf(source_);
        // With "normal" set to "up", the role normal is played by "up", and otherwise by "normal".
        const auto role = [&](const std::string& name) { return source_.string(name, name); };
        // Taken before need() adds any, so it is the first animation that the source describes, or
        // "idle" when there is none.
        const std::string first = animations_.empty() ? "idle" : animations_.front().key;
        default_ = source_.string("default", type.name == "button" ? role("normal")
                                             : type.name == "menu" ? role("idle")
                                                                   : first);
        for (const auto& name : type.roles) need(role(name));
        need(default_);
    }

    // An actor's frames take consecutive numbers in its folder, so frame n is file firstFile + n.
    // If the first image has three frames, the next image's firstFile is 3.
    void addFiles(Actor& actor) {
        auto& files = folders_[actor.folder].children;
        actor.firstFile = static_cast<int>(files.size());
        for (const auto& frame : actor.frames) {
            // A "size" in the source holds for all the frames of an image. Without it each is
            // measured by itself, as frames may differ. A placeholder has no picture to measure
            // and uses the nested widget's size.
            const bool measured = actor.folder == Actor::Images && !actor.source.find("size");
            const Point size = measured ? measurer_.frame(frame, sheets_, actor.source.where)
                                        : pointOf(actor.source, "size", actor.size);
            files.push_back({"file",
                             {{"id", std::to_string(files.size())},
                              {"name", frameName(frame)},
                              {"width", formatNumber(std::round(size.x * kSpriterScale))},
                              {"height", formatNumber(std::round(size.y * kSpriterScale))}}});
        }
    }

    Element describeWidget() const {
        const WidgetType& type = typeOf(source_);
        // The id falls back to the object's key and then to the file's name. The plist is left
        // empty without a sheet or objects, and otherwise names the first sheet only.
        Element root{type.rootTag,
                     {{"id", source_.string("id", source_.key.empty() ? fileNameOf(stem_) : source_.key)},
                      {"scml", "Assets/" + stem_ + ".scml"},
                      {"sprite_plist", sheets_.empty() || cast_.empty() ? "" : "Assets/" + sheets_.front() + ".plist"},
                      {"default_anim", default_}}};
        for (const auto& role : type.roles)
            root.children.push_back({role + "_anim", {{"name", source_.string(role, role)}}});
        if (source_.find("padding")) {
            // One number pads all four sides; two pad left and right by the first, top and bottom
            // by the second.
            const Point padding = pointOf(source_, "padding", {});
            for (const char* side : {"padding_left", "padding_right"}) root.set(side, formatNumber(padding.x));
            for (const char* side : {"padding_top", "padding_bottom"}) root.set(side, formatNumber(padding.y));
        }
        if (type.name == "toggle") describeStates(root);
        if (type.name == "label") describeLabel(root);
        return root;
    }

    void describeStates(Element& root) const {
        for (const Json& state : source_.at("states").members()) {
            const auto& names = state.array();
            if (names.size() != 2) state.fail("a state names its normal and its selected animation");
            for (const Json& name : names) {
                // animations_ already holds those that need() added, so a state may use the
                // widget's "disabled" animation even if the source does not describe it.
                if (!std::ranges::count(animations_, name.string(), &Json::key))
                    name.fail("there is no animation '" + name.text + "'");
            }
            root.children.push_back(
                {"toggle_state", {{"id", state.key}, {"normal", names[0].text}, {"selected", names[1].text}}});
        }
    }

    void describeLabel(Element& root) const {
        const Point offset = pointOf(source_, "offset", {});
        root.set("offset", "{" + formatNumber(offset.x) + "," + formatNumber(offset.y) + "}");
        const Colour colour = Colour::parse(source_.string("color", "#fff"), source_.where);
        // Channels run from 0 to 1 here, so 0.5 becomes 127.5 and is written as 128.
        const auto byte = [](double channel) { return formatNumber(std::round(channel * 255)); };
        root.children.push_back({"font", {{"name", source_.at("font").string()}}});
        root.children.push_back({"align", {{"vertical", "center"}, {"horizontal", source_.string("align", "center")}}});
        root.children.push_back(
            {"color", {{"r", byte(colour.red)}, {"g", byte(colour.green)}, {"b", byte(colour.blue)}}});
        root.children.push_back({"width", {{"value", std::to_string(source_.integer("width", 0))}}});
        if (const std::string text = source_.string("text", ""); !text.empty()) {
            // The game's reader decodes no entities.
            if (escapeXml(text) != text) source_.at("text").fail("a label's text cannot hold &, <, > or \"");
            root.children.push_back({"string", {}, {Element{.text = text}}});
        }
    }

    // The frame counts from the actor's first file: firstFile 3 and frame 1 give file 4. A clip
    // leaves it at 0 and so points at the window's own image.
    static Element pointingAt(const std::string& tag, const Actor& actor, int frame = 0) {
        return {tag, {{"folder", std::to_string(actor.folder)}, {"file", std::to_string(actor.firstFile + frame)}}};
    }

    void describeActor(const Actor& actor, Element& root) const {
        const auto nested = nested_.find(actor.name);
        // Properties belong to files, so an image that animations switch needs them repeated for
        // each frame, under one id. A placeholder has one frame and so one entry.
        for (int frame = 0; frame < std::ssize(actor.frames); ++frame) {
            Element entry = pointingAt("img_prop", actor, frame);
            entry.set("id", actor.source.string("id", actor.name));
            if (nested == nested_.end()) {
                entry.children = imageProperties(actor.source);
            } else {
                entry.tag = nested->second.isMenuItem ? "menuitem" : "objref";
                entry.set("scmlx", "Assets/" + nested->second.stem + ".scmlx");
            }
            root.children.push_back(std::move(entry));
        }
    }

    std::vector<Element> imageProperties(const Json& image) const {
        std::vector<Element> properties;
        if (const Json* blend = image.find("blend")) {
            if (blend->string() != "add" && blend->text != "sub") blend->fail("'blend' is \"add\" or \"sub\"");
            properties.push_back({"blend", {{"type", blend->text}}});
        }
        if (const Json* clip = image.find("clip")) {
            // The window is sought in the whole cast, so it may come after the image it clips.
            const auto window = std::ranges::find(cast_, clip->string(), &Actor::name);
            if (window == cast_.end()) clip->fail("there is no object '" + clip->text + "'");
            properties.push_back(pointingAt("clip", *window));
        }
        if (const Json* particle = image.find("particle")) {
            properties.push_back({"particle",
                                  {{"particleEffect", particle->at("file").string()},
                                   {"positionType", particle->string("position", "rel")},
                                   {"autoRemoveOnFinish", particle->boolean("once", false) ? "YES" : "NO"}}});
        }
        return properties;
    }

    Job& job_;
    Measurer& measurer_;
    // Not a copy, so the source must outlive the writer.
    const Json& source_;
    std::string stem_;
    Sheets sheets_;
    Cast cast_;
    std::map<std::string, Nested> nested_;
    std::vector<Json> animations_;
    std::string default_;
    // Indexed by Actor::Folder, whose values 0 and 1 are also the ids.
    Element folders_[2] = {{"folder", {{"id", "0"}, {"name", "images"}}}, {"folder", {{"id", "1"}, {"name", "__ref"}}}};
};

}  // namespace

void bakeSpriter(Job& job) {
    const std::string& source = job.source();
    Measurer measurer(job);
    // The path is taken to end in the suffix: "ui/shop.spriter.json" gives "ui/shop". Building and
    // writing in one statement keeps a temporary source alive, since it lasts until the full
    // expression ends.
    WidgetWriter(job, measurer, job.readJson(source), source.substr(0, source.size() - kSuffix.size()), {}).write();
}

}  // namespace baker
