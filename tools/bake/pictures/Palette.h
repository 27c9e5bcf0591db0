#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/pictures/Svg.h"
#include "bake/pictures/Tone.h"

namespace bake {

/// Named colours, as `var(--name)` sees them.
class Palette {
public:
    /// The colour of that name, or a tone of one ("coral-dark").
    std::optional<Rgb> Find(const std::string& name) const;
    /// Names a colour. `value` may use the names known so far; `at` is blamed if it is no colour.
    void Define(const std::string& name, const std::string& value, svg::Element at);
    /// Defines each attribute of a `<palette>` element.
    void DefineAll(svg::Element palette);
    /// Takes over every colour of `other`.
    void Overlay(const Palette& other);
    /// Replaces each `var(--name)` in `text` with its colour.
    std::string Resolve(std::string text, svg::Element at) const;

private:
    std::map<std::string, Rgb> _colors;
};

}  // namespace bake
