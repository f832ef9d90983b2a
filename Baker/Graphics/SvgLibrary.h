#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Baker/Core/Job.h"
#include "Baker/Graphics/Drawing.h"

namespace baker {

/// Values for `var(--name)`, by name without the dashes.
using Variables = std::map<std::string, std::string>;
/// Gives the text for a `{KEY}` in a drawing.
using Captions = std::function<std::string(const std::string& key, const Location& where)>;

/// The SVG files that one job draws from. It follows references between them and turns any file or part into a Drawing.
class SvgLibrary {
public:
    explicit SvgLibrary(Job& job) : job_(job) {}

    /// `reference` is "kit:file#id", "file#id", "file.svg" or "#id", as seen from the file of `from`.
    Drawing load(std::string_view reference, const Location& from, const Variables& variables = {},
                 const Captions& captions = {});
    /// A drawing from SVG text made by the caller. References and faults are taken to be in the file `path`.
    Drawing fromText(std::string_view svg, const std::string& path, const Variables& variables = {});

    /// The root element of a file, as written but for its class rules, which are applied.
    const Element& file(const std::string& path, const Location& wantedBy);
    /// The path of the file that a reference points into.
    static std::string pathOf(std::string_view reference, const Location& from);

private:
    Job& job_;
    std::map<std::string, Element> files_;
};

}  // namespace baker
