/*
 * Rewrites the elements marked with `data-shade` or `data-clip` into plain SVG that draws their
 * shade and clipping. Each becomes a group whose first child is the base, and the children after
 * it move into an inner group that is clipped to the base. A base that is one plain shape gives a
 * clip path, any other a mask made from a copy in flat colour. The crescent of shade is a huge
 * area with the shifted base cut out, and the inner group's clip confines it to the base.
 */
#include "bake/pictures/Shade.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include <fmt/format.h>

#include "bake/pictures/Excerpt.h"
#include "bake/pictures/Marks.h"
#include "bake/pictures/Tone.h"

namespace bake {
namespace {

using svg::Element;

constexpr const char* kShadeOpacity = "0.3";
/// A square far larger than any drawing.
constexpr const char* kEverywhere = " M-20000,-20000 H20000 V20000 H-20000 Z";

struct Crescent {
    // The default moves the base 7 units left and 9 up, which leaves the shade along its right and
    // lower edges.
    double dx = -7, dy = -9;
    std::string color;
};

/// A filled shape as path data, with the transform that places it in the shaded group.
struct Contour {
    std::string data, transform;
};

// Runs clockwise from the end of the top left corner, in relative steps. A circle of radius 5
// round (10, 10) starts at 10,5 and has straight runs of length 0, so only the four arcs remain.
// The radii may be at most half the sides, or the runs would turn back.
std::string RoundedBox(double x, double y, double width, double height, double rx, double ry) {
    return fmt::format(
        "M{0},{1} h{2} a{4},{5} 0 0 1 {4},{5} v{3} a{4},{5} 0 0 1 {8},{5} h{6} a{4},{5} 0 0 1 {8},{9} "
        "v{7} a{4},{5} 0 0 1 {4},{9} Z",
        x + rx, y, width - 2 * rx, height - 2 * ry, rx, ry, 2 * rx - width, 2 * ry - height, -rx, -ry);
}

/// The shape as one closed path; empty if it is not one.
std::string PathDataOf(Element shape) {
    const auto number = [&](const char* name, double fallback = 0) {
        return shape.attribute(name).as_double(fallback);
    };
    if (svg::Is(shape, "rect")) {
        const double width = number("width"), height = number("height");
        // A radius that is missing takes the value of the other, and each is capped at half its
        // side: a box of 20 by 10 with only rx=8 gets radii of 8 and 5.
        return RoundedBox(number("x"), number("y"), width, height, std::min(number("rx", number("ry")), width / 2),
                          std::min(number("ry", number("rx")), height / 2));
    }
    if (svg::Is(shape, "circle") || svg::Is(shape, "ellipse")) {
        const double rx = number("rx", number("r")), ry = number("ry", rx);
        return RoundedBox(number("cx") - rx, number("cy") - ry, 2 * rx, 2 * ry, rx, ry);
    }
    if (svg::Is(shape, "polygon")) return fmt::format("M{} Z", shape.attribute("points").value());
    const std::string data = shape.attribute("d").value();
    // Only data with exactly one move command counts as one path. A ring with a hole has two,
    // gives an empty string and so ends up with a mask, as does an element without data.
    return std::ranges::count_if(data, [](char c) { return c == 'M' || c == 'm'; }) == 1 ? data : "";
}

/// Most bases are one plain shape, which a clip path can follow. Others need masks, which are many times slower.
std::optional<Contour> ContourOf(Element base) {
    std::string transform = base.attribute("transform").value();
    // Groups round a single child are looked through. Their transforms are joined from the outside
    // in, as nesting applies them: `translate(5 0)` round `scale(2)` gives `translate(5
    // 0)scale(2)`.
    while (svg::Is(base, "g") && svg::Children(base).size() == 1) {
        base = svg::Children(base).front();
        transform += base.attribute("transform").value();
    }
    // A stroke reaches beyond the path data, so a clip path made from that data would cut it off.
    if (!IsShape(base) || HasStroke(base) || PathDataOf(base).empty()) return std::nullopt;
    return Contour{PathDataOf(base), transform};
}

Element AppendContour(const Contour& contour, Element into) {
    Element path = into.append_child("path");
    svg::Set(path, "d", contour.data);
    svg::PrependTransform(path, contour.transform);
    return path;
}

/// Appends a copy of the base in one flat colour.
Element AppendSilhouette(Element base, const char* color, Element into) {
    Element copy = into.append_copy(base);
    // Nested groups that are clipped to their own base add nothing to the outline, so they are
    // dropped from the copy.
    const std::vector<Element> inner = svg::Marked(copy, kInsideBase);
    for (Element clipped : inner | std::views::reverse) svg::Remove(clipped);
    Anonymise(copy);
    for (Element element : svg::Subtree(copy)) {
        // Masks go by brightness and opacity, so a base that is half clear would otherwise let its
        // markings show only by half.
        element.remove_attribute("opacity");
        element.remove_attribute("fill-opacity");
        if (HasFill(element)) svg::Set(element, "fill", color);
        if (HasStroke(element)) svg::Set(element, "stroke", color);
    }
    return copy;
}

std::string ShadeColorOf(Element base) {
    const std::vector<Element> elements = svg::Subtree(base);
    const auto shape = std::ranges::find_if(elements, [](Element e) { return IsShape(e) || svg::Is(e, "text"); });
    if (shape == elements.end()) svg::Fail(base, "There is no shape here to shade.");
    // The first shape or text in the base decides, by its fill or, if it has none, by its stroke.
    const std::optional<Rgb> color = ParseRgb(svg::Inherited(*shape, HasFill(*shape) ? "fill" : "stroke"));
    if (!color)
        svg::Fail(base, "This has no plain colour to derive shade from; give one, as in data-shade=\"#C04020\".");
    return ToHex(*ToneOf(*color, "deep"));
}

bool IsMirrored(Element element) {
    // Each marked element from here up to the root flips the answer, so a mirrored copy inside
    // another counts as not mirrored. The null parent above the root ends the recursion.
    return element && IsMirrored(element.parent()) != static_cast<bool>(element.attribute(kMirroredCopy));
}

Crescent CrescentOf(Element group, Element base) {
    std::vector<std::string> words = svg::Words(group.attribute("data-shade").value());
    Crescent crescent;
    // The colour is taken off the end first, so what is left must be two numbers or nothing. "-4
    // -5 #C04020" gives the offset (-4, -5), while a single number fails.
    if (!words.empty() && ParseRgb(words.back())) {
        crescent.color = words.back();
        words.pop_back();
    } else {
        crescent.color = ShadeColorOf(base);
    }
    if (words.size() == 2) {
        crescent.dx = std::atof(words[0].c_str());
        crescent.dy = std::atof(words[1].c_str());
    } else if (!words.empty()) {
        svg::Fail(group, "data-shade takes an offset, a colour or both, as in \"-4 -5 #C04020\".");
    }
    // The mirroring will flip the crescent along with the shape. Turning the offset round
    // beforehand puts the shade on the same side as in shapes that are not mirrored.
    if (IsMirrored(group)) crescent.dx = -crescent.dx;
    return crescent;
}

/// Gives a marked shape the group that holds it and its crescent. Whatever names the shape then means both.
Element GroupFor(Element shape) {
    const Element group = svg::WrapInGroup(shape);
    // With an id, the transform goes up to the group and moves the base and its crescent together.
    // Without one it stays on the base, and the crescent's offset is then measured outside that
    // transform.
    if (shape.attribute("id")) svg::MoveAttribute(shape, group, "transform");
    // These apply to the shape and its shade as one. Opacity, for instance, has to fade the
    // finished group, not the base beneath a crescent at full strength.
    for (const char* attribute : {"id", "opacity", "clip-path", "mask", "data-shade", "data-over", "data-part",
                                  "data-box", "data-border", "data-density"}) {
        svg::MoveAttribute(shape, group, attribute);
    }
    return group;
}

/// One marked group: its base, and the group above it that is clipped to the base.
class ClippedGroup {
public:
    ClippedGroup(Element group, std::string id) : _group(group), _id(std::move(id)) {
        // The list is taken before the inner group is appended, so that this group is not among
        // the markings moved into it.
        const std::vector<Element> children = svg::Children(group);
        if (children.empty()) svg::Fail(group, "This group needs a first child to be its base.");
        _base = children.front();
        _contour = ContourOf(_base);
        _inside = group.append_child("g");
        svg::Set(_inside, kInsideBase, "");
        for (Element marking : children | std::views::drop(1)) _inside.append_move(marking);
    }

    void Draw() {
        const std::vector<Element> markings = svg::Children(_inside);
        ClipToBase();
        if (_group.attribute("data-shade")) AddCrescent(CrescentOf(_group, _base));
        // Moving these to the end puts them above the crescent that was just added; the other
        // markings stay beneath the shade.
        for (Element marking : markings) {
            if (marking.attribute("data-over")) _inside.append_move(marking);
        }
    }

private:
    /// Defines a clip path or a mask, and applies it to `user`.
    Element Define(const char* tag, const char* attribute, Element user, const std::string& id) {
        Element definition = _group.append_child(tag);
        svg::Set(definition, "id", id);
        svg::Set(user, attribute, fmt::format("url(#{})", id));
        return definition;
    }

    Element DefineMask(Element user, const std::string& id) {
        const Element mask = Define("mask", "mask", user, id);
        // By default a mask reaches only a little past the box of what it is applied to. Here it
        // gets the same square as kEverywhere, from -20000 to 20000 in both directions.
        svg::Set(mask, "maskUnits", "userSpaceOnUse");
        for (const char* corner : {"x", "y"}) svg::Set(mask, corner, "-20000");
        for (const char* side : {"width", "height"}) svg::Set(mask, side, "40000");
        AppendSilhouette(_base, "#FFFFFF", mask);
        return mask;
    }

    void ClipToBase() {
        if (_contour) {
            AppendContour(*_contour, Define("clipPath", "clip-path", _inside, _id));
        } else {
            DefineMask(_inside, _id);
        }
    }

    /// The crescent is all that the moved base leaves uncovered.
    void AddCrescent(const Crescent& crescent) {
        // A base from 0 to 100 that is moved by -7 covers -7 to 93, which leaves the strip from 93
        // to 100 to be shaded.
        const std::string offset = fmt::format("translate({} {})", crescent.dx, crescent.dy);
        Element shade;
        if (_contour) {
            // The square and the moved base form one path. With the even-odd rule, points inside
            // the base are enclosed twice and stay empty, while the rest of the square is filled.
            shade = AppendContour({_contour->data + kEverywhere, offset + _contour->transform}, _inside);
            svg::Set(shade, "fill-rule", "evenodd");
        } else {
            shade = AppendContour({kEverywhere, ""}, _inside);
            // The mask already holds the base in white, which shows the shade. The moved copy in
            // black goes on top and hides it wherever that copy lies.
            const Element mask = DefineMask(shade, _id + "-crescent");
            svg::PrependTransform(AppendSilhouette(_base, "#000000", mask), offset);
        }
        svg::Set(shade, "fill", crescent.color);
        svg::Set(shade, "fill-opacity", kShadeOpacity);
        svg::Set(shade, "stroke", "none");
    }

    Element _group, _base, _inside;
    std::string _id;
    std::optional<Contour> _contour;
};

}  // namespace

void DrawShadeAndClips(Element root) {
    int count = 0;
    // Innermost first, so that a base is finished before it is copied.
    const std::vector<Element> elements = svg::Subtree(root);
    // The list was made before any group was added, so a group from GroupFor, which takes over
    // `data-shade`, is not handled a second time.
    for (Element element : elements | std::views::reverse) {
        if (!element.attribute("data-shade") && !element.attribute("data-clip")) continue;
        // The running number keeps the ids of clip paths and masks apart within the tree.
        ClippedGroup(svg::Is(element, "g") ? element : GroupFor(element), fmt::format("base{}", ++count)).Draw();
    }
}

}  // namespace bake
