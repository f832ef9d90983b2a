/*
 * Loads SVG files and makes self-contained drawings from the parts in them. A reference is
 * resolved to a path and an id, the file is parsed once and kept, and an Expander copies the part
 * with its variables and captions filled. Copying recurses: a `use` element is replaced by the
 * part it names, while gradients, clip paths and the like are copied once into a list of
 * definitions under new ids. The parsed files stay as they are, since changes are made to copies.
 * A Lineage points into those files, so their trees must stay in place while an Expander works.
 */
#include "Baker/Graphics/SvgLibrary.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Baker/Core/Text.h"
#include "Baker/Graphics/SvgStyles.h"

namespace baker {
namespace {

// Parts may nest this deep. Without a limit, parts that use each other would recurse until the
// stack ran out.
constexpr int kDeepestReference = 24;

/// A part and the elements around it in its own file, the file's root first.
using Lineage = std::vector<const Element*>;

// On success `lineage` has gained the path from `element` down to the match; on failure it is as
// it was before.
bool findLineage(const Element& element, std::string_view id, Lineage& lineage) {
    lineage.push_back(&element);
    if (const std::string* own = element.find("id"); own && *own == id) return true;
    for (const Element& child : element.children) {
        if (findLineage(child, id, lineage)) return true;
    }
    lineage.pop_back();
    return false;
}

/// A part at the top of its file goes before a group of the same name inside some other part.
bool findPart(const Element& element, std::string_view id, Lineage& lineage) {
    lineage.push_back(&element);
    for (const Element& child : element.children) {
        const std::string* own = child.find("id");
        // An element with another id is not entered, so only parts with no named ancestor below
        // the root are found. If the group "mast" holds a "flag" and a later group without an id
        // holds another, the later one is found.
        if (own ? *own == id && findLineage(child, id, lineage) : findPart(child, id, lineage)) return true;
    }
    lineage.pop_back();
    return false;
}

// expand() leaves such children out of the picture. Those that are needed come back through
// define(), which asks for them by id.
bool isDrawnOnlyByReference(const std::string& tag) {
    static const std::set<std::string> kTags{"defs",    "symbol", "clipPath",       "mask",
                                             "pattern", "marker", "filter",         "style",
                                             "title",   "desc",   "linearGradient", "radialGradient"};
    return kTags.contains(tag);
}

// The prefixes also take in such attributes as fill-rule, stroke-width and font-size.
bool isInherited(std::string_view name) {
    return name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font") || name == "color" ||
           name == "paint-order" || name == "text-anchor" || name == "letter-spacing";
}

bool hasCanvas(const Element& element) {
    return element.tag == "symbol" || element.tag == "svg";
}

struct Canvas {
    explicit Canvas(const Element& element) {
        const auto box = parseNumbers(element.get("viewBox"), element.where);
        if (!box.empty() && (box.size() != 4 || box[2] <= 0 || box[3] <= 0)) throw Error(element.where, "bad viewBox");
        // Without a viewBox the view is the plain width and height, and may be empty if these are
        // missing too; fittedTo() allows for that.
        view = box.empty() ? Box{0, 0, element.number("width"), element.number("height")}
                           : Box{box[0], box[1], box[2], box[3]};
        // Width and height each fall back on the view: a viewBox of "0 0 200 100" with a width of
        // 50 gives a size of 50 by 100.
        size = {element.number("width", view.width), element.number("height", view.height)};
    }

    /// The transform that fits the view into the middle of a box; a side of 0 is free.
    std::string fittedTo(Point box, bool stretched) const {
        if (view.width <= 0 || view.height <= 0) return {};
        if (box.x <= 0 && box.y <= 0) box = size;
        // A free side follows from the other by the proportions of the view: for a view of 200 by
        // 100 and a box 100 wide, the height becomes 50.
        if (box.x <= 0) box.x = box.y * view.width / view.height;
        if (box.y <= 0) box.y = box.x * view.height / view.width;
        Point scale{box.x / view.width, box.y / view.height};
        if (!stretched) scale.x = scale.y = std::min(scale.x, scale.y);
        // Places the middle of the view on the middle of the box. A view of 200 by 100 in a box of
        // 100 by 100 is scaled by 0.5 and moved down by 50 - 50 * 0.5 = 25. The leading space lets
        // the result be appended to another transform.
        return " matrix(" + formatNumber(scale.x) + " 0 0 " + formatNumber(scale.y) + " " +
               formatNumber(box.x / 2 - view.centre().x * scale.x) + " " +
               formatNumber(box.y / 2 - view.centre().y * scale.y) + ")";
    }

    Box view;
    Point size;
};

std::string fillVariables(std::string text, const Variables& variables, const Location& where) {
    // From the right, so that a default that is itself a variable is filled first.
    for (auto start = text.rfind("var(--"); start != text.npos; start = text.rfind("var(--")) {
        auto end = start + 4;
        // Counts brackets, so that a default may contain some itself: in "var(--c, rgb(1, 2, 3))"
        // the default runs up to the last bracket but one.
        for (int open = 1; open > 0; ++end) {
            if (end == text.size()) throw Error(where, "'var(' is not closed");
            open += (text[end] == '(') - (text[end] == ')');
        }
        // Drops the six characters "var(--" and the closing bracket. Only the first comma
        // separates name from default, and later ones belong to the default.
        const std::string inside = text.substr(start + 6, end - start - 7);
        const auto comma = inside.find(',');
        const std::string name(trimmed(std::string_view(inside).substr(0, comma)));
        const auto found = variables.find(name);
        if (found == variables.end() && comma == inside.npos) throw Error(where, "--" + name + " has no value");
        const std::string value(found != variables.end() ? found->second
                                                         : trimmed(std::string_view(inside).substr(comma + 1)));
        // A default cannot trigger this, as the rightmost variable is filled first. A given value
        // could, and one that named itself would be replaced for ever.
        if (value.find("var(--") != value.npos) throw Error(where, "the value of --" + name + " is itself a variable");
        text.replace(start, end - start, value);
    }
    return text;
}

/// A clip path may hold only shapes, so the groups that references became are dissolved.
void appendShapes(Element element, const std::string& transform, std::vector<Element>& shapes) {
    // Transforms are joined from the outside in, so a shape keeps its place when the groups around
    // it disappear.
    element.set("transform", transform + " " + element.get("transform"));
    if (element.tag != "g") {
        shapes.push_back(std::move(element));
        return;
    }
    for (Element& child : element.children) appendShapes(std::move(child), element.get("transform"), shapes);
}

/// Builds one drawing: copies referenced parts in place, fills variables and captions, and gathers the gradients, clip
/// paths and filters that the result needs.
class Expander {
public:
    // Both arguments are kept as references and must outlive the expander.
    Expander(SvgLibrary& library, const Captions& captions) : library_(library), captions_(captions) {}

    Lineage locate(std::string_view reference, const Location& from) {
        const std::string path = SvgLibrary::pathOf(reference, from);
        const Element& root = library_.file(path, from);
        const auto hash = reference.find('#');
        // A reference without an id means the whole file, and its root is then the entire lineage.
        if (hash == reference.npos) return {&root};
        const auto id = reference.substr(hash + 1);
        Lineage lineage;
        // findPart() sees neither groups inside named parts nor the root's own id, so
        // findLineage() searches the whole tree after it. A failed search leaves `lineage` empty
        // for the next.
        if (!findPart(root, id, lineage) && !findLineage(root, id, lineage)) {
            throw Error(from, "there is no '" + std::string(id) + "' in " + path);
        }
        return lineage;
    }

    Drawing drawing(const Lineage& lineage, const Variables& variables) {
        // Takes the nearest symbol or svg around the part, or the part itself. There is one,
        // because parseSvg() accepts only files whose root is an svg.
        const Canvas canvas(**std::find_if(lineage.rbegin(), lineage.rend(), [](auto* e) { return hasCanvas(*e); }));
        Element root{.tag = "g", .where = lineage.back()->where};
        addPart(root, lineage, variables, true);
        if (const std::string* pivot = root.children.front().find("data-pivot")) root.set("data-pivot", *pivot);
        // The definitions are handed over while ids_ still remembers them, so an expander is good
        // for one drawing: a second would refer to definitions it does not have.
        return Drawing(std::move(root), std::exchange(definitions_, {}), canvas.view, canvas.size);
    }

private:
    /// Adds a copy of a part to `holder`, which takes on what the part inherits at home if it comes `fromAfar`.
    void addPart(Element& holder, const Lineage& lineage, Variables variables, bool fromAfar) {
        if (++depth_ > kDeepestReference) throw Error(holder.where, "parts use each other in a circle");
        Element part = *lineage.back();
        // Variables set around a part, or on a file's root, are only defaults.
        for (auto around = lineage.rbegin() + (lineage.size() > 1); around != lineage.rend(); ++around) {
            for (const auto& [name, value] : (*around)->attributes) {
                if (name.starts_with("--"))
                    variables.emplace(name.substr(2), fillVariables(value, variables, (*around)->where));
            }
        }
        if (lineage.size() == 1)
            std::erase_if(part.attributes, [](const auto& a) { return a.first.starts_with("--"); });
        for (auto around = lineage.rbegin() + 1; fromAfar && around != lineage.rend(); ++around) {
            for (const auto& [name, value] : (*around)->attributes) {
                // Goes outwards from the part, so the nearest value wins, and what the holder
                // already has is kept.
                if (isInherited(name) && !holder.find(name)) holder.set(name, fill(value, variables, (*around)->where));
            }
        }
        if (hasCanvas(part)) {
            part.tag = "g";
            // On a plain group these have no meaning; expandUse() reads them from the original
            // part to work out its transform.
            for (const char* name : {"viewBox", "x", "y", "width", "height", "xmlns"}) part.take(name);
        }
        // A part that is hidden at home still shows where it is used.
        part.take("display");
        holder.children.push_back(expand(part, variables));
        --depth_;
    }

    // `variables` is a copy, so what an element sets reaches its own subtree but not its siblings.
    Element expand(const Element& source, Variables variables) {
        Element result{.tag = source.tag, .where = source.where};
        if (source.tag.empty()) {
            // Variables are filled first, so the value of one may contain a caption in braces.
            result.text = fillCaptions(fillVariables(source.text, variables, source.where), source.where);
            return result;
        }
        // Needs its own pass before the other attributes, so that they can use a variable set on
        // the same element whatever the order.
        for (const auto& [name, value] : source.attributes) {
            if (name.starts_with("--")) variables[name.substr(2)] = fill(value, variables, source.where);
        }
        for (const auto& [name, value] : source.attributes) {
            // Attributes with a namespace prefix are dropped, except xml:space, which affects how
            // text is laid out.
            const bool foreign = name.find(':') != name.npos && name != "xml:space";
            if (!name.starts_with("--") && !foreign) result.set(name, fill(value, variables, source.where));
        }
        if (source.tag == "use") return expandUse(std::move(result), variables);
        // Covers references between definitions, such as a gradient that takes its stops from
        // another.
        if (result.find("href")) result.set("href", "#" + define(result.get("href"), variables, source.where));
        for (const Element& child : source.children) {
            if (isDrawnOnlyByReference(child.tag)) continue;
            if (source.tag == "clipPath") {
                appendShapes(expand(child, variables), "", result.children);
            } else {
                result.children.push_back(expand(child, variables));
            }
        }
        return result;
    }

    Element expandUse(Element use, const Variables& variables) {
        const std::string reference = use.take("href");
        use.tag = "g";
        // Lets a variable switch a part off: the result is an empty group.
        if (reference == "none") return use;
        const Lineage lineage = locate(reference, use.where);
        const Element& part = *lineage.back();
        // The rightmost transform applies first, so the part is fitted to its box, then moved to x
        // and y, and then given the transform of the `use`.
        std::string transform = use.get("transform") + " translate(" + formatNumber(use.number("x")) + " " +
                                formatNumber(use.number("y")) + ")";
        if (hasCanvas(part)) {
            const bool stretched = use.get("preserveAspectRatio", part.get("preserveAspectRatio")) == "none";
            transform += Canvas(part).fittedTo({use.number("width"), use.number("height")}, stretched);
        }
        use.set("transform", transform);
        if (part.find("data-pivot") && !use.find("data-pivot")) use.set("data-pivot", part.get("data-pivot"));
        // Only a part from another file brings inherited attributes along from its surroundings.
        addPart(use, lineage, variables, part.where.file != use.where.file);
        setDisplay(use, use.take("data-show"), "inline");
        // Comes after data-show, so a group named in both ends up hidden.
        setDisplay(use, use.take("data-hide"), "none");
        return use;
    }

    static void setDisplay(Element& use, const std::string& selectors, const std::string& display) {
        for (const auto& selector : split(selectors)) {
            const auto groups = selectGroups(use, selector);
            // A selector that matches nothing is an error, which brings misspelt names to light.
            if (groups.empty()) throw Error(use.where, "the part has no group '" + selector + "'");
            // The cast is allowed because the groups lie inside `use`, which is not const here.
            for (const Element* group : groups) const_cast<Element*>(group)->set("display", display);
        }
    }

    /// An attribute's value with its variables filled and its `url(...)` pointed at this drawing's own copy.
    std::string fill(const std::string& value, const Variables& variables, const Location& where) {
        std::string text = fillVariables(value, variables, where);
        // A value that begins with "url(#_" already has an id made by define(). This happens when
        // a variable's value was filled where it was set and is filled again where it is used.
        if (!text.starts_with("url(") || text.starts_with("url(#_")) return text;
        const auto end = text.find(')');
        if (end == text.npos) throw Error(where, "'url(' is not closed");
        // The text from the closing bracket on is kept: "url(#sea) none" becomes "url(#_0) none"
        // if this is the first definition.
        return "url(#" + define(text.substr(4, end - 4), variables, where) + text.substr(end);
    }

    std::string define(const std::string& reference, const Variables& variables, const Location& where) {
        const Lineage lineage = locate(reference, where);
        // The key includes the variables, so a gradient used with two sets of values gets two
        // copies, while equal uses share one. The id is entered before the part is copied, so a
        // definition that leads back to itself finds its id here instead of recursing.
        const auto [entry, isNew] =
            ids_.emplace(std::pair(lineage.back(), variables), "_" + std::to_string(ids_.size()));
        if (isNew) {
            Element holder{.where = where};
            // The holder only receives the copy and is then thrown away, so there is no point in
            // gathering inherited attributes on it.
            addPart(holder, lineage, variables, false);
            // Replaces the id from the file, which other copies may bear as well.
            holder.children.front().set("id", entry->second);
            definitions_.push_back(std::move(holder.children.front()));
        }
        return entry->second;
    }

    std::string fillCaptions(std::string text, const Location& where) const {
        // Without a caption function the braces stay in the text.
        for (auto start = text.find('{'); captions_ && start != text.npos; start = text.find('{', start)) {
            const auto end = text.find('}', start);
            if (end == text.npos) break;
            const std::string caption = captions_(text.substr(start + 1, end - start - 1), where);
            text.replace(start, end - start + 1, caption);
            // Skips what was put in, so braces inside a caption are not filled in turn.
            start += caption.size();
        }
        return text;
    }

    SvgLibrary& library_;
    const Captions& captions_;
    std::vector<Element> definitions_;
    std::map<std::pair<const Element*, Variables>, std::string> ids_;
    int depth_ = 0;
};

Element parseSvg(std::string_view text, const std::string& path) {
    Element root = Element::parse(text, path);
    if (root.tag != "svg") throw Error(root.where, "this is not an SVG file");
    // Has to happen before parts are copied, because expand() drops style elements.
    inlineStyles(root);
    return root;
}

}  // namespace

Drawing SvgLibrary::load(std::string_view reference, const Location& from, const Variables& variables,
                         const Captions& captions) {
    Expander expander(*this, captions);
    return expander.drawing(expander.locate(reference, from), variables);
}

Drawing SvgLibrary::fromText(std::string_view svg, const std::string& path, const Variables& variables) {
    // Kept under its path like a file that was read, so that references such as "#id" inside the
    // text find it.
    const Element& root = files_[path] = parseSvg(svg, path);
    return Expander(*this, {}).drawing({&root}, variables);
}

const Element& SvgLibrary::file(const std::string& path, const Location& wantedBy) {
    if (const auto found = files_.find(path); found != files_.end()) return found->second;
    // Parsing comes before the insertion, so a file that fails to parse leaves no entry behind.
    return files_.emplace(path, parseSvg(job_.read(path, wantedBy), path)).first->second;
}

std::string SvgLibrary::pathOf(std::string_view reference, const Location& from) {
    std::string name(reference.substr(0, reference.find('#')));
    // A bare "#id" refers to the file that it stands in.
    if (name.empty()) return from.file;
    // "kit:flag#pole" becomes "/Kit/flag" here and "/Kit/flag.svg" below.
    if (name.starts_with("kit:")) name = "/Kit/" + name.substr(4);
    return resolvePath(from.file, name.ends_with(".svg") ? name : name + ".svg");
}

}  // namespace baker
