/*
 * Keeps colours by name and puts them in place of var(--name) in text. Define sends its value
 * through Resolve, which looks names up with Find, so a colour may build on those defined before
 * it but not on later ones.
 */
#include "bake/pictures/Palette.h"

#include <fmt/format.h>

namespace bake {

std::optional<Rgb> Palette::Find(const std::string& name) const {
    if (const auto exact = _colors.find(name); exact != _colors.end()) return exact->second;
    // An exact name wins; otherwise the last dash splits off a tone. For `leaf-x-y` the base is
    // `leaf-x`, which may in turn be tone `x` of `leaf`.
    const size_t dash = name.rfind('-');
    if (dash == std::string::npos) return std::nullopt;
    const std::optional<Rgb> base = Find(name.substr(0, dash));
    return base ? ToneOf(*base, name.substr(dash + 1)) : std::nullopt;
}

void Palette::Define(const std::string& name, const std::string& value, svg::Element at) {
    const std::optional<Rgb> color = ParseRgb(Resolve(value, at));
    if (!color) svg::Fail(at, fmt::format("'{}' is not a colour; write #RRGGBB or var(--name).", value));
    _colors[name] = *color;
}

void Palette::DefineAll(svg::Element palette) {
    for (const pugi::xml_attribute attribute : palette.attributes()) {
        const std::string name = attribute.name();
        if (name != "id" && !name.starts_with("data-")) Define(name, attribute.value(), palette);
    }
}

void Palette::Overlay(const Palette& other) {
    for (const auto& [name, color] : other._colors) _colors[name] = color;
}

std::string Palette::Resolve(std::string text, svg::Element at) const {
    constexpr std::string_view kOpening = "var(--";
    // The search resumes at the same place after each replacement; the #RRGGBB now there holds no
    // opening, so the loop moves on to the next one.
    for (size_t start = 0; (start = text.find(kOpening, start)) != std::string::npos;) {
        const size_t end = text.find(')', start);
        if (end == std::string::npos) svg::Fail(at, fmt::format("'{}' lacks its closing bracket.", text));
        const std::string name = text.substr(start + kOpening.size(), end - start - kOpening.size());
        const std::optional<Rgb> color = Find(name);
        if (!color) {
            std::vector<std::string> names;
            for (const auto& known : _colors) names.push_back(known.first);
            svg::Fail(at, fmt::format("Unknown colour '{}'. {}", name, engine::Suggest(name, names)));
        }
        text.replace(start, end + 1 - start, ToHex(*color));
    }
    return text;
}

}  // namespace bake
