/*
 * Takes an element out of its drawing so that it can be drawn or reused elsewhere. AppendExcerpt
 * wraps a copy in a group that carries the inherited paint, drops unwanted parts and then gathers
 * the definitions that are still referred to. PrefixIds and Anonymise are two ways to keep the ids
 * of a copy from clashing with those around it.
 */
#include "bake/pictures/Excerpt.h"

#include <array>
#include <ranges>

#include <fmt/format.h>

namespace bake {
namespace {

using svg::Element;

constexpr std::array kInheritedAttributes{
    "fill",           "fill-opacity",   "fill-rule",       "stroke",           "stroke-width",
    "stroke-opacity", "stroke-linecap", "stroke-linejoin", "stroke-dasharray", "color",
    "font-family",    "font-size",      "font-weight",     "text-anchor",      "paint-order"};

/// The id in `href="#id"` or `fill="url(#id)"`; empty for other attributes.
std::string ReferencedId(pugi::xml_attribute attribute) {
    const std::string value = attribute.value();
    // In url(#sun) the id starts at 5 and the bracket is at 8, which leaves three characters,
    // "sun".
    if (value.starts_with("url(#")) return value.substr(5, value.find(')') - 5);
    // Matching the end of the name accepts xlink:href as well as href.
    const bool isLink = std::string_view(attribute.name()).ends_with("href") && value.starts_with('#');
    return isLink ? value.substr(1) : "";
}

void CopyDefinitions(Element user, Element sourceRoot, Element definitions) {
    for (Element element : svg::Subtree(user)) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string id = ReferencedId(attribute);
            // The parent is the whole excerpt, so an id inside the copied element counts as
            // present, and a gradient that many shapes use is copied once.
            if (id.empty() || svg::FindById(definitions.parent(), id)) continue;
            const Element definition = svg::FindById(sourceRoot, id);
            if (!definition) svg::Fail(element, fmt::format("Nothing has the id '{}'.", id));
            // A definition may refer to others. It is appended before its own references are
            // followed, so definitions that refer to each other do not recurse for ever.
            CopyDefinitions(definitions.append_copy(definition), sourceRoot, definitions);
        }
    }
}

void RemoveParts(Element copy, InnerParts innerParts) {
    const std::vector<Element> parts = svg::Marked(copy, "data-part");
    // Backwards, inner parts come before the part around them, whose removal would destroy them
    // while they are still on the list.
    for (Element part : parts | std::views::reverse) {
        // The copied element itself stays even if it is a hidden part, since it is what was asked
        // for.
        const bool isRemoved = part != copy && (innerParts == InnerParts::LeftOut || IsHiddenPart(part));
        isRemoved ? svg::Remove(part) : void(part.remove_attribute("data-part"));
    }
}

}  // namespace

bool IsHiddenPart(Element element) {
    const pugi::xml_attribute mark = element.attribute("data-part");
    const std::string_view id = element.attribute("id").value();
    return mark && (std::string_view(mark.value()) == "hidden" || id.find("--") != std::string_view::npos);
}

void AppendExcerpt(Element element, InnerParts innerParts, Element into) {
    Element excerpt = into.append_child("g");
    for (const char* attribute : kInheritedAttributes) {
        // The search starts at the parent, because the element's own attributes come along with
        // the copy.
        const std::string value = svg::Inherited(element.parent(), attribute);
        if (!value.empty()) svg::Set(excerpt, attribute, value);
    }

    Element copy = excerpt.append_copy(element);
    // CutPart records the transform as the placement, and OpenUp keeps that of a <use>.
    copy.remove_attribute("transform");
    if (svg::Is(copy, "svg") || svg::Is(copy, "symbol")) copy.set_name("g");
    RemoveParts(copy, innerParts);
    CopyDefinitions(excerpt, element.root(), excerpt.append_child("defs"));
}

void PrefixIds(Element root, const std::string& prefix) {
    for (Element element : svg::Subtree(root)) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const bool isId = std::string_view(attribute.name()) == "id";
            if (!isId && ReferencedId(attribute).empty()) continue;
            std::string value = attribute.value();
            // With the prefix reuse1-, an id `sun` becomes reuse1-sun and url(#sun) becomes
            // url(#reuse1-sun).
            attribute.set_value(value.insert(isId ? 0 : value.find('#') + 1, prefix).c_str());
        }
    }
}

void Anonymise(Element copy) {
    RemoveParts(copy, InnerParts::Shown);
    for (Element element : svg::Subtree(copy)) element.remove_attribute("id");
}

}  // namespace bake
