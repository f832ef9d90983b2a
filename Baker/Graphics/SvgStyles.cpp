/*
 * Rewrites a parsed SVG tree in place so that its elements no longer depend on a style sheet. The
 * first pass gathers the rules of the whole tree, the second walks the elements and turns matching
 * rules into attributes. The passes stay apart because a style element may stand after the
 * elements it dresses.
 */
#include "Baker/Graphics/SvgStyles.h"

#include <algorithm>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

struct Rule {
    std::string selector;  // ".class" or a tag
    std::string declarations;
};

std::string withoutComments(std::string css) {
    for (auto start = css.find("/*"); start != css.npos; start = css.find("/*")) {
        const auto end = css.find("*/", start);
        css.erase(start, end == css.npos ? end : end + 2 - start);
    }
    return css;
}

void collectRules(const Element& element, std::vector<Rule>& rules) {
    if (element.tag != "style" || element.children.empty()) {
        for (const Element& child : element.children) collectRules(child, rules);
        return;
    }
    for (const auto& rule : split(withoutComments(element.children.front().text), "}")) {
        const auto brace = rule.find('{');
        for (const auto& selector : split(rule.substr(0, brace), ",")) {
            // The search begins at 1 so that the dot of .name passes, while .a.b, a:hover and a >
            // b are refused.
            if (brace == rule.npos || selector.find_first_of(" .#>:[", 1) != selector.npos || selector[0] == '#') {
                throw Error(element.where, "only plain class rules are understood, not '" + selector + "'");
            }
            rules.push_back({selector, rule.substr(brace + 1)});
        }
    }
}

void applyDeclarations(Element& element, const std::string& declarations) {
    for (const auto& declaration : split(declarations, ";")) {
        const auto colon = declaration.find(':');
        if (colon == declaration.npos) throw Error(element.where, "'" + declaration + "' is not a style");
        const std::string name(trimmed(std::string_view(declaration).substr(0, colon)));
        // These have no attribute form.
        if (name == "font" || name == "mix-blend-mode" || name == "isolation") {
            element.set("style", element.get("style") + declaration + ";");
        } else {
            element.set(name, std::string(trimmed(std::string_view(declaration).substr(colon + 1))));
        }
    }
}

void applyRules(Element& element, const std::vector<Rule>& rules) {
    const std::string own = element.take("style");
    const auto classes = split(element.take("class"));
    // Rules apply in file order, whatever their selector: a class counts for no more than a tag.
    for (const Rule& rule : rules) {
        const bool byClass = rule.selector[0] == '.' && std::ranges::count(classes, rule.selector.substr(1));
        if (byClass || rule.selector == element.tag) applyDeclarations(element, rule.declarations);
    }
    // The element's own declarations come last and so win over the rules.
    applyDeclarations(element, own);
    if (element.find("xlink:href")) element.set("href", element.take("xlink:href"));
    for (Element& child : element.children) applyRules(child, rules);
}

}  // namespace

void inlineStyles(Element& root) {
    std::vector<Rule> rules;
    collectRules(root, rules);
    applyRules(root, rules);
}

}  // namespace baker
