/*
 * Replaces a drawing's shorthand by plain SVG, in place. DrawShortMarks writes out the special
 * elements, lines and typeface first, then rounds tips, and mirrors last so that the copies hold
 * finished shapes. FoldOpacityIntoPaint is a separate pass over the result. Both judge a shape's
 * paint through HasFill and HasStroke, which count what it inherits.
 */
#include "bake/pictures/Marks.h"

#include <algorithm>
#include <array>
#include <ranges>

#include <fmt/format.h>

#include "bake/pictures/Excerpt.h"

namespace bake {
namespace {

using svg::Element;

constexpr const char* kShadowColor = "#5A2D5E";
constexpr double kShadowFlatness = 0.15;

void DrawShadow(Element shadow) {
    if (!shadow.attribute("rx")) svg::Fail(shadow, "A <shadow> needs rx, half of its width.");
    const double rx = shadow.attribute("rx").as_double();
    // Without ry the shadow is flat: an rx of 40 gives an ry of 6.
    const double ry = shadow.attribute("ry").as_double(rx * kShadowFlatness);
    const auto addEllipse = [&](double width, double height, double opacity) {
        Element ellipse = shadow.append_child("ellipse");
        ellipse.append_attribute("cx") = shadow.attribute("cx").as_double();
        ellipse.append_attribute("cy") = shadow.attribute("cy").as_double();
        ellipse.append_attribute("rx") = rx * width;
        ellipse.append_attribute("ry") = ry * height;
        ellipse.append_attribute("fill-opacity") = opacity;
    };
    shadow.set_name("g");
    svg::SetDefault(shadow, "fill", kShadowColor);
    svg::Set(shadow, "stroke", "none");
    // Two ellipses soften the edge: the rim has an opacity of 0.08, and the middle, where both
    // lie, 1 - 0.92 * 0.9 = 0.172.
    addEllipse(1, 1, 0.08);
    addEllipse(0.76, 0.68, 0.1);
}

void DrawShine(Element shine) {
    // A missing width or height reads as 0 and fails below. A shine of 30 by 8 gets a default
    // corner radius of 4, which makes its ends half circles.
    const double thickness = std::min(shine.attribute("width").as_double(), shine.attribute("height").as_double());
    if (thickness <= 0) svg::Fail(shine, "A <shine> needs a width and a height.");
    shine.set_name("rect");
    svg::SetDefault(shine, "rx", fmt::to_string(thickness / 2));
    svg::SetDefault(shine, "fill", "#FFFFFF");
    svg::SetDefault(shine, "opacity", "0.45");
    svg::Set(shine, "stroke", "none");
}

void StrokeRoundly(Element element, const char* widthMark) {
    if (svg::Numbers(element, widthMark).size() != 1) svg::Fail(element, fmt::format("{} takes a width.", widthMark));
    svg::Set(element, "stroke-width", element.attribute(widthMark).value());
    svg::SetDefault(element, "stroke-linecap", "round");
    svg::SetDefault(element, "stroke-linejoin", "round");
}

void DrawLine(Element line) {
    svg::SetDefault(line, "fill", "none");
    StrokeRoundly(line, "data-line");
}

void RoundTips(Element element) {
    StrokeRoundly(element, "data-round");
    for (Element shape : svg::Subtree(element)) {
        // A stroke in the fill's own colour makes the shape grow by half the stroke's width on
        // each side and rounds its corners. Shapes without a fill are left alone.
        if (IsShape(shape) && HasFill(shape)) svg::SetDefault(shape, "stroke", svg::Inherited(shape, "fill"));
    }
}

void UseHouseTypeface(Element text) {
    // A typeface set on the text or on anything around it wins.
    if (svg::Inherited(text, "font-family").empty()) svg::Set(text, "font-family", "Comfortaa");
    if (svg::Inherited(text, "font-weight").empty()) svg::Set(text, "font-weight", "700");
}

void Mirror(Element element) {
    // Removed before copying, so that the copy does not carry the mark either.
    element.remove_attribute("data-mirror");
    Element copy = element.parent().insert_copy_after(element, element);
    Anonymise(copy);
    // Put in front, the flip acts after the copy's own transform and so mirrors across x = 0 of
    // the parent: what stands at translate(20 0) appears again at -20.
    svg::PrependTransform(copy, "scale(-1 1)");
    svg::Set(copy, kMirroredCopy, "");
}

}  // namespace

void DrawShortMarks(Element root) {
    for (Element element : svg::Subtree(root)) {
        if (svg::Is(element, "shadow")) DrawShadow(element);
        if (svg::Is(element, "shine")) DrawShine(element);
        if (svg::Is(element, "text")) UseHouseTypeface(element);
        if (element.attribute("data-line")) DrawLine(element);
    }
    for (Element element : svg::Marked(root, "data-round")) RoundTips(element);
    const std::vector<Element> mirrored = svg::Marked(root, "data-mirror");
    // Backwards, an inner element is mirrored before the one around it, whose copy then includes
    // both halves. The other way round, the outer copy would hold a mark that is not on this list.
    for (Element element : mirrored | std::views::reverse) Mirror(element);
}

void FoldOpacityIntoPaint(Element root) {
    for (Element shape : svg::Marked(root, "opacity")) {
        // With both paints, separate opacities would let the fill show through the stroke that
        // overlaps it; with neither there is nothing to fold.
        if (!IsShape(shape) || HasFill(shape) == HasStroke(shape)) continue;
        const char* paintOpacity = HasFill(shape) ? "fill-opacity" : "stroke-opacity";
        // The two opacities would have to be multiplied, so a shape that already has one for its
        // paint, even inherited, keeps `opacity` as it is.
        if (svg::Inherited(shape, paintOpacity).empty()) shape.attribute("opacity").set_name(paintOpacity);
    }
}

bool IsShape(Element element) {
    constexpr std::array kShapes{"rect", "circle", "ellipse", "line", "polygon", "polyline", "path"};
    return std::ranges::any_of(kShapes, [&](const char* tag) { return svg::Is(element, tag); });
}

bool HasStroke(Element shape) {
    const std::string stroke = svg::Inherited(shape, "stroke");
    return !stroke.empty() && stroke != "none";
}

// SVG fills with black unless told otherwise but strokes nothing, so an unset fill counts as a
// fill, while HasStroke treats an unset stroke as none.
bool HasFill(Element shape) { return svg::Inherited(shape, "fill") != "none"; }

}  // namespace bake
