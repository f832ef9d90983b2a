/*
 * Turns a recipe into sheets of runs with named frames, and renders those runs. The constructor
 * plans: a plain SVG becomes one single-frame run, while JSON entries are walked recursively, each
 * starting from a copy of the settings of the entry around it. A Planner per sheet numbers the
 * frames, refuses duplicate names and, once all entries are in, checks that numbered series have
 * their first frame. Rendering comes later and run by run: it loads the drawing, binds the
 * motions, then poses, draws and finishes each frame before handing it to the callback.
 */
#include "Baker/Sprites/Recipe.h"

#include <algorithm>
#include <set>

#include "Baker/Core/Text.h"
#include "Baker/Data/Repetition.h"

namespace baker {
namespace {

/// What an entry of a recipe hands down to the entries inside it.
struct Settings {
    // Its frames stay empty until a run or still is made from these settings.
    Run run;
    std::string svg;
    std::string draw;
    std::string name;
    // The least width of a frame number: 2 turns 7 into 07 and leaves 123 alone.
    int digits = 2;
    // An entry with variants of its own replaces this list; the two are not merged.
    std::vector<Json> variants;
};

/// A text with ';' between instructions, or a list of such texts.
template <typename Add>
void forEachInstruction(const Json* value, Add add) {
    if (!value) return;
    for (const Json& line : value->isArray() ? value->children : std::vector{*value}) {
        for (const auto& text : split(line.string(), ";")) add(text, line.where);
    }
}

Point readPair(const Json& value) {
    if (value.array().size() != 2) value.fail("'" + value.key + "' needs two numbers");
    return {value.children[0].number(), value.children[1].number()};
}

std::size_t readLanguage(const Json& value) {
    const auto found = std::ranges::find(kLanguages, value.string(), &Language::code);
    if (found == kLanguages.end()) value.fail("unknown language '" + value.text + "'");
    // The position doubles as the index into a text's translations in caption.
    return found - kLanguages.begin();
}

void addMotions(Run& run, const Json& entry) {
    // This must come before the entry's own motions are added: inherited ones may miss their group
    // in some drawings, while a motion written here still has to find it.
    for (Motion& inherited : run.motions) inherited.makeOptional();
    for (const std::string verb : {"show", "hide"}) {
        forEachInstruction(entry.find(verb), [&](const std::string& groups, const Location& where) {
            // Each word becomes an instruction of its own, so "oar sail" under show gives "oar
            // show" and "sail show". With no range they cover the whole run.
            for (const auto& group : split(groups))
                run.motions.emplace_back(std::string(group).append(" ").append(verb), where);
        });
    }
    forEachInstruction(entry.find("do"),
                       [&](const auto& text, const auto& where) { run.motions.emplace_back(text, where); });
}

// Settings arrive by value, so what an entry changes reaches its children but not its siblings.
// Most keys replace the inherited value, whereas looks and motions are appended and vars override
// name by name.
Settings inherit(Settings settings, const Json& entry) {
    // One list serves sheets, runs, stills and variants alike, so it also admits keys that are
    // read elsewhere, such as at and stills.
    entry.allowKeys({"svg",  "draw",     "name", "frames", "start",    "digits", "do",    "show",
                     "hide", "vars",     "look", "mirror", "scale",    "size",   "pad",   "trim",
                     "at",   "variants", "runs", "stills", "language", "shared", "sheet", "classes"});
    settings.svg = entry.string("svg", settings.svg);
    settings.draw = entry.string("draw", settings.draw);
    settings.name = entry.string("name", settings.name);
    settings.digits = entry.integer("digits", settings.digits);
    if (const Json* variants = entry.find("variants")) settings.variants = variants->members();

    Run& run = settings.run;
    run.where = entry.where;
    run.length = entry.integer("frames", run.length);
    run.scale = entry.number("scale", run.scale);
    run.pad = entry.number("pad", run.pad);
    run.mirrored = entry.boolean("mirror", run.mirrored);
    run.trimmed = entry.boolean("trim", run.trimmed);
    run.shared = entry.boolean("shared", run.shared);
    if (run.length < 1) entry.fail("a run needs at least one frame");
    if (const Json* size = entry.find("size")) run.size = readPair(*size);
    if (const Json* language = entry.find("language")) run.language = readLanguage(*language);
    if (const Json* variables = entry.find("vars")) {
        for (const Json& variable : variables->members()) run.variables[variable.key] = variable.text;
    }
    forEachInstruction(entry.find("look"),
                       [&](const auto& text, const auto& where) { run.looks.emplace_back(text, where); });
    addMotions(run, entry);
    return settings;
}

/// An object that holds one setting, for entries written as a bare text.
Json asObject(const Json& value, const std::string& setting) {
    // The key and place are carried over, because a still is named by its key, a variant's key is
    // its suffix, and errors point to the place.
    if (!value.isString()) return value;
    Json object = Json::make(Json::Type::Object);
    object.key = value.key;
    object.where = value.where;
    return object.add(setting, value);
}

void collectSymbols(const Element& element, Json& names) {
    for (const Element& child : element.children) {
        if (child.tag == "symbol" || child.tag == "svg") {
            // Names come in document order, and the search does not descend into a symbol once
            // found. They take the place of the "*" that asked for them, having none of their own
            // in the recipe.
            names.add("", child.get("id")).children.back().where = names.where;
        } else {
            collectSymbols(child, names);
        }
    }
}

/// Works out the runs of one sheet.
class Planner {
public:
    Planner(SvgLibrary& library, SheetPlan& sheet) : library_(library), sheet_(sheet) {}

    /// Refuses a basename whose frame 1 is missing, since a sprite made from a basename starts with that frame.
    void checkFirstFrames() const {
        // This has to wait until all entries are added, since a later run may supply frame 1 of an
        // earlier one's series.
        for (const auto& [pattern, first] : numbered_) {
            if (!firstMade_.contains(pattern)) {
                throw Error(first.where, first.name + ".png is missing: numbered frames start at 1");
            }
        }
    }

    void addEntry(const Json& entry, const Settings& outer) {
        const Settings settings = inherit(outer, entry);
        const Json* runs = entry.find("runs");
        const Json* stills = entry.find("stills");
        // The counter is set before any run is made, so the entry's runs count on from it. An
        // entry with runs or stills makes no run of its own.
        if (const Json* start = entry.find("start")) nextNumbers_[settings.name] = start->integer();
        if (!runs && !stills) addRun(settings);
        for (const Json& run : runs ? runs->array() : std::vector<Json>()) {
            for (const Json& repeat : repetitionsOf(asObject(run, "draw"), "vars")) addEntry(repeat, settings);
        }
        if (stills) addStills(*stills, settings);
    }

private:
    void addRun(Settings settings) {
        // The counter is shared by name, and emplace leaves an existing one alone: two runs of 4
        // frames under one name become 1 to 4 and 5 to 8. The reference lets the loop below
        // advance it.
        int& number = nextNumbers_.emplace(settings.name, 1).first->second;
        const std::string pattern = settings.name.find('#') == std::string::npos ? settings.name + "_#" : settings.name;
        // A name with a '#' of its own is no sprite's basename, whose frames are numbered after a '_'.
        if (pattern.ends_with("_#")) {
            // Tests whether the run contains number 1: a start of 0 with 3 frames makes 0, 1 and 2
            // and passes, while a start of 5 does not. emplace keeps the first such run for the
            // error.
            if (number <= 1 && 1 < number + settings.run.length) {
                firstMade_.insert(pattern);
            } else {
                const std::string one = std::string(std::max(0, settings.digits - 1), '0') + "1";
                numbered_.emplace(pattern, FirstFrame{replaceAll(pattern, "#", one), settings.run.where});
            }
        }
        for (int index = 0; index < settings.run.length; ++index) {
            std::string digits = std::to_string(number++);
            // The cast matters: an unsigned subtraction would wrap for numbers longer than the
            // padding, and max could not catch it.
            digits.insert(0, std::max(0, settings.digits - static_cast<int>(digits.size())), '0');
            // The name takes the running number, but the motions see the index, which starts from
            // 0 in each run.
            settings.run.frames.push_back({replaceAll(pattern, "#", digits), index});
        }
        addWithVariants(settings);
    }

    void addStills(Json stills, const Settings& outer) {
        // The star is rewritten in this local copy as a list of the ids found in the inherited
        // SVG, then treated like a list written by hand.
        if (stills.isString() && stills.text == "*") {
            stills.type = Json::Type::Array;
            collectSymbols(library_.file(SvgLibrary::pathOf(outer.svg, stills.where), stills.where), stills);
        }
        for (const Json& still : stills.isArray() ? stills.array() : stills.members()) {
            Json entry = asObject(still, "draw");
            // In a list the name comes from the text or its name key; in an object the entry's key
            // is already the name.
            if (stills.isArray()) entry.key = still.isString() ? still.text : still.at("name").string();
            // In a list a name is also the id, unless the drawing is inherited.
            if (stills.isArray() && still.isString()) entry.children.clear();
            for (const Json& repeat : repetitionsOf(entry, "vars")) addStill(repeat, outer);
        }
    }

    void addStill(const Json& entry, const Settings& outer) {
        Settings settings = inherit(outer, entry);
        // The extension is dropped because add appends it again after the variant's suffix.
        const std::string name = entry.key.ends_with(".png") ? entry.key.substr(0, entry.key.size() - 4) : entry.key;
        if (settings.draw.empty()) settings.draw = name;
        // An at of [3, 8] poses the still as frame 3 of an 8-frame run: length 8, with the single
        // index 2. The default is the only frame of a run of one.
        const Point at = entry.find("at") ? readPair(entry.at("at")) : Point{1, 1};
        if (at.x < 1 || at.x > at.y) entry.fail("'at' is a frame and the number of frames");
        settings.run.length = static_cast<int>(at.y);
        settings.run.frames = {{name, static_cast<int>(at.x) - 1}};
        addWithVariants(settings);
    }

    void addWithVariants(const Settings& settings) {
        add(settings, "");
        // The frames are already listed in settings, so a variant reuses their names and differs
        // by its suffix. Its look is added after the inherited ones.
        for (const Json& variant : settings.variants) add(inherit(settings, asObject(variant, "look")), variant.key);
    }

    void add(const Settings& settings, const std::string& suffix) {
        Run& run = sheet_.runs.emplace_back(settings.run);
        const std::string& draw = settings.draw;
        if (draw.empty() || draw.starts_with('#')) {
            // With svg "ship", an empty draw means the whole drawing, and both "#oar" and "oar"
            // give "ship#oar". A text with '#' or ':' inside, or ending in .svg, is a full
            // reference and stands as it is.
            run.reference = settings.svg + draw;
        } else {
            const bool namesFile = draw.find_first_of("#:") != draw.npos || draw.ends_with(".svg");
            run.reference = namesFile ? draw : settings.svg + "#" + draw;
        }
        for (Run::Frame& frame : run.frames) {
            frame.name += suffix + ".png";
            // The set belongs to one Planner, so names must be unique within a sheet, variants
            // included.
            if (!names_.insert(frame.name).second) throw Error(run.where, frame.name + " is made twice");
        }
    }

    struct FirstFrame {
        std::string name;  // without ".png"
        Location where;    // of the first run with the pattern
    };

    SvgLibrary& library_;
    SheetPlan& sheet_;
    // Next number by name; it lives here and not in Settings so that counting continues across
    // sibling entries.
    std::map<std::string, int> nextNumbers_;
    std::set<std::string> names_;
    std::map<std::string, FirstFrame> numbered_;  // runs that start past frame 1, by pattern ('#' for the number)
    std::set<std::string> firstMade_;
};

}  // namespace

Recipe::Recipe(Job& job, const std::string& source) : job_(job), library_(job) {
    if (source.ends_with(".svg")) {
        Run run;
        run.where = {source};
        run.reference = fileNameOf(source);
        run.frames = {{stemOf(source) + ".png", 0}};
        sheets_.push_back({stemOf(source), true, {run}});
        return;
    }
    // Each repetition becomes a sheet with a fresh Planner, so numbering starts again at 1.
    for (const Json& top : repetitionsOf(job.readJson(source), "vars")) {
        SheetPlan& sheet = sheets_.emplace_back();
        sheet.name = top.string("sheet", stemOf(source));
        sheet.allClasses = top.boolean("classes", true);
        Settings settings;
        settings.svg = stemOf(source);
        settings.name = sheet.name;
        Planner planner(library_, sheet);
        planner.addEntry(top, settings);
        planner.checkFirstFrames();
    }
}

Drawing Recipe::drawingOf(const Run& run) {
    Drawing drawing = library_.load(run.reference, run.where, run.variables, [&](const auto& key, const auto& where) {
        return caption(key, run.language, where);
    });
    // Resizing comes before padding, so the requested size applies to the drawing without its
    // margin.
    if (run.size) drawing.resize(*run.size);
    if (run.pad != 0) drawing.pad(run.pad);
    return drawing;
}

Point Recipe::frameSize(const Run& run) {
    const Point size = drawingOf(run).size();
    return {size.x * run.scale, size.y * run.scale};
}

void Recipe::render(const Run& run, double scale, const std::function<void(const std::string&, Image)>& onFrame) {
    const Drawing drawing = drawingOf(run);
    std::vector<Animator> animators;
    // Binding uses the run's length, not the number of its frames: a still has one frame but may
    // belong to a longer run. The drawing has to outlive the animators, which point into it.
    for (const Motion& motion : run.motions) animators.push_back(motion.bind(drawing, run.length));

    for (const Run::Frame& frame : run.frames) {
        // Animators add to what they find, so each frame starts from empty poses.
        Poses poses;
        for (const Animator& animator : animators) animator(frame.index, poses);
        Image image = drawing.render(scale * run.scale, poses, run.mirrored);
        for (const Look& look : run.looks) look.apply(image, scale);
        onFrame(frame.name, std::move(image));
    }
}

std::string Recipe::caption(const std::string& key, std::size_t language, const Location& where) {
    // Faults in the texts are reported by the job that bakes them.
    if (!texts_) texts_ = readTexts(job_, [](const Error&) {});
    const auto found = texts_->find(key);
    if (found == texts_->end()) throw Error(where, "there is no text '" + key + "'");
    return found->second.texts[language];
}

}  // namespace baker
