#pragma once

#include "bake/pictures/Svg.h"

namespace bake {

/// Whether the element is an alternative part, which the picture around it does not show.
bool IsHiddenPart(svg::Element element);

enum class InnerParts { Shown, LeftOut };

/// Appends to `into` a copy of `element` that can stand alone: in its own coordinates, with the paint that it inherits
/// and the definitions that it refers to, and without hidden parts. `element` may be the root, for the whole picture.
void AppendExcerpt(svg::Element element, InnerParts innerParts, svg::Element into);

/// Puts `prefix` before every id in the subtree and every reference to one.
void PrefixIds(svg::Element root, const std::string& prefix);

/// Makes a copy plain drawing: no ids to clash with the original's, and no parts.
void Anonymise(svg::Element copy);

}  // namespace bake
