/*
 * Turns an element tree back into SVG text and has librsvg measure or paint it. Measuring and
 * rendering share one route: the tree, or one isolated group, is written out as a string,
 * document() wraps it with the shared definitions, and a short-lived SvgDocument parses the
 * result. Groups and poses are matched by the address of an Element, so the pointers handed in
 * must lead into this drawing's own tree, as those from select() do.
 */
#include "Baker/Graphics/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

constexpr int kLargestSide = 8192;  // pixels

class SvgDocument {
public:
    SvgDocument(const std::string& svg, Location where) : where_(std::move(where)) {
        handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error_));
        check();
    }

    void render(Image& image) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
        image.paint([&](cairo_t* context) { rsvg_handle_render_document(handle_.get(), context, &viewport, &error_); });
        check();
    }

    /// Of the shapes without their strokes, in a document without a view box.
    Box bounds() {
        // The viewport has the same side as the canvas that measure() declares, so one pixel
        // equals one unit and the box needs no conversion.
        const RsvgRectangle viewport{0, 0, kLargestSide, kLargestSide};
        RsvgRectangle ink{}, shape{};
        rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &viewport, &ink, &shape, &error_);
        check();
        return {shape.x, shape.y, shape.width, shape.height};
    }

private:
    void check() {
        if (!error_) return;
        // The exception is built first, because clearing the GError frees its message.
        const Error error(where_, error_->message);
        g_clear_error(&error_);
        throw error;
    }

    Location where_;
    GError* error_ = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

void appendOpeningTag(std::string& svg, const Element& element, std::initializer_list<std::string_view> omitted) {
    svg += "<" + element.tag;
    for (const auto& [name, value] : element.attributes) {
        // An empty string in `omitted` matches no attribute, which lets callers pass "" where they
        // want to keep one.
        if (std::ranges::find(omitted, name) == omitted.end()) svg += " " + name + "=\"" + escapeXml(value) + "\"";
    }
    svg += ">";
}

void appendPosed(std::string& svg, const Element& element, const Poses& poses);

// Also closes the tag that the caller opened with appendOpeningTag().
void appendChildren(std::string& svg, const Element& element, const Poses& poses) {
    for (const Element& child : element.children) appendPosed(svg, child, poses);
    svg += "</" + element.tag + ">";
}

/// Opens the groups that put a pose between an element's own transform and its content; returns how many.
int openPose(std::string& svg, const Element& element, const Pose& pose) {
    // The element's own transform moves out to this group, so that the waterline and
    // pose.transform below it are both in the element's own coordinates.
    svg += "<g transform=\"" + pose.outerTransform + element.get("transform") + "\" opacity=\"" +
           formatNumber(pose.opacity) + "\">";
    if (pose.submerged) {
        // The string only grows, so its length gives each clip path in it a different id.
        const std::string id = "_water" + std::to_string(svg.size());
        // The rectangle reaches 4000 units up from the waterline: for a waterline of 10 it spans y
        // from -3990 to 10, and what lies lower is cut off. It sits outside the pose.transform
        // group, so the water stays level while the content moves.
        svg += "<clipPath id=\"" + id + "\"><path d=\"M-4000 " + formatNumber(pose.waterline) +
               "h8000v-4000h-8000z\"/></clipPath><g clip-path=\"url(#" + id + ")\">";
    }
    svg += "<g transform=\"" + pose.transform + "\">";
    return pose.submerged ? 3 : 2;
}

void appendPosed(std::string& svg, const Element& element, const Poses& poses) {
    if (element.tag.empty()) {
        svg += escapeXml(element.text);
        return;
    }
    const auto found = poses.find(&element);
    const Pose pose = found == poses.end() ? Pose{} : found->second;
    // A group left out here takes its whole subtree with it, whatever poses its children have. A
    // group with display="none" appears only if its pose has `shown` above 0.
    if (pose.shown < 0 || pose.opacity <= 0 || (pose.shown == 0 && element.get("display") == "none")) return;

    const bool moved = !pose.transform.empty() || !pose.outerTransform.empty() || pose.opacity < 1 || pose.submerged;
    const int wrappers = moved ? openPose(svg, element, pose) : 0;
    // "display" has been dealt with above and would hide a group that its pose shows. The
    // transform is dropped only when openPose() has already written it.
    appendOpeningTag(svg, element, {"display", moved ? "transform" : ""});
    appendChildren(svg, element, poses);
    for (int i = 0; i < wrappers; ++i) svg += "</g>";
}

/// `group` alone, inside bare copies of its ancestors so that it inherits their font. Empty if it is not in `element`.
std::string isolate(const Element& element, const Element& group, bool keepTransform) {
    std::string svg;
    if (&element == &group) {
        // "display" goes so that a hidden group can be measured too; hidden groups inside it are
        // still left out by appendPosed().
        appendOpeningTag(svg, element, {"display", "filter", keepTransform ? "" : "transform"});
        appendChildren(svg, element, {});
        return svg;
    }
    for (const Element& child : element.children) {
        const std::string inner = isolate(child, group, keepTransform);
        if (inner.empty()) continue;
        // The ancestors lend inherited attributes only: a transform would shift the box out of the
        // parent's coordinates.
        appendOpeningTag(svg, element, {"display", "filter", "transform", "clip-path", "mask"});
        return svg + inner + "</" + element.tag + ">";
    }
    return svg;
}

bool hasName(const Element& element, std::string_view pattern) {
    const std::string* id = element.find("id");
    return id && (pattern.ends_with('*') ? id->starts_with(pattern.substr(0, pattern.size() - 1)) : *id == pattern);
}

void collect(const Element& element, std::span<const std::string> path, std::vector<const Element*>& found) {
    // A matching element uses up one step of the path, and the next step may match at any depth
    // below it. The search does not go on inside a group that completes the path. The path must
    // not be empty at the first call.
    if (hasName(element, path.front())) path = path.subspan(1);
    if (path.empty()) {
        found.push_back(&element);
        return;
    }
    for (const Element& child : element.children) collect(child, path, found);
}

}  // namespace

std::vector<const Element*> selectGroups(const Element& root, std::string_view selector) {
    std::vector<const Element*> found;
    for (const auto& alternative : split(selector, ",")) {
        const auto path = split(alternative, "/");
        if (alternative == "*") {
            found.push_back(&root);
        } else if (!path.empty()) {
            // A group inside the drawing goes before a drawing of the same name.
            const std::size_t before = found.size();
            for (const Element& child : root.children) collect(child, path, found);
            if (found.size() == before) collect(root, path, found);
        }
    }
    return found;
}

Drawing::Drawing(Element root, const std::vector<Element>& definitions, Box view, Point size)
    : root_(std::move(root)), view_(view), size_(size) {
    for (const Element& definition : definitions) appendPosed(definitions_, definition, {});
    // Comes after the loop, since measuring a text writes definitions_ into the document.
    shrinkWideTexts(root_);
}

void Drawing::shrinkWideTexts(Element& element) {
    // Children go first, so that an outer element is measured with its inner texts already shrunk.
    for (Element& child : element.children) shrinkWideTexts(child);
    const double room = element.number("data-fit");
    if (room <= 0) return;
    const Box box = measure(element);
    if (box.width <= room) return;
    const double factor = room / box.width;
    // Scales about the point (x, middle of the box), so the anchor stays put. With room 80, width
    // 100 and x 50 the factor is 0.8 and the shift 10, and 50 lands on 10 + 0.8 * 50 = 50.
    element.set("transform", element.get("transform") + " translate(" +
                                 formatNumber(element.number("x") * (1 - factor)) + " " +
                                 formatNumber(box.centre().y * (1 - factor)) + ") scale(" + formatNumber(factor) + ")");
}

std::vector<const Element*> Drawing::select(std::string_view selector) const {
    return selectGroups(root_, selector);
}

Box Drawing::measure(const Element& group, bool inParent) const {
    const std::string side = std::to_string(kLargestSide);
    const std::string svg = document("width=\"" + side + "\" height=\"" + side + "\"", isolate(root_, group, inParent));
    return SvgDocument(svg, group.where).bounds();
}

void Drawing::pad(double margin) {
    // The margin is in units of size_, which may differ from those of the view. With a view 200
    // wide shown at size 100, a margin of 5 adds 10 to each side of the view and 5 to each side of
    // the size.
    const double inView = margin * view_.width / size_.x;
    view_ = {view_.x - inView, view_.y - inView, view_.width + 2 * inView, view_.height + 2 * inView};
    size_ = {size_.x + 2 * margin, size_.y + 2 * margin};
}

void Drawing::fitCanvas() {
    view_ = measure(root_, true);
    // An empty picture measures 0, which render() would refuse.
    view_.width = std::max(view_.width, 1.0);
    view_.height = std::max(view_.height, 1.0);
    size_ = {view_.width, view_.height};
}

Image Drawing::render(double scale, const Poses& poses, bool mirrored) const {
    const double width = std::round(size_.x * scale), height = std::round(size_.y * scale);
    // Written as a negation so that a NaN fails it too. The rounded size is tested, so a picture
    // that would come out below half a pixel is refused.
    if (!(width >= 1 && height >= 1 && view_.width > 0 && view_.height > 0)) {
        throw Error(root_.where, "the drawing has no size: give it a viewBox");
    }
    if (std::max(width, height) > kLargestSide) throw Error(root_.where, "the drawing is too large");

    // Mirrors about the middle of the view: x becomes 2 * centre - x, so in a view from 10 to 110
    // the point 10 lands on 110. The group encloses the root, and so poses are mirrored as well.
    std::string body =
        mirrored ? "<g transform=\"matrix(-1 0 0 1 " + formatNumber(2 * view_.centre().x) + " 0)\">" : "<g>";
    appendPosed(body, root_, poses);
    const std::string canvas = "width=\"" + formatNumber(width) + "\" height=\"" + formatNumber(height) +
                               "\" viewBox=\"" + formatNumber(view_.x) + " " + formatNumber(view_.y) + " " +
                               formatNumber(view_.width) + " " + formatNumber(view_.height) + "\"";
    Image image(static_cast<int>(width), static_cast<int>(height));
    SvgDocument(document(canvas, body + "</g>"), root_.where).render(image);
    return image;
}

std::string Drawing::document(const std::string& rootAttributes, const std::string& body) const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes + "><defs>" + definitions_ + "</defs>" + body +
           "</svg>";
}

}  // namespace baker
