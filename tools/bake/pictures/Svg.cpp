/*
 * Parses SVG text into a pugixml tree and offers the queries, edits and number parsing needed to
 * rewrite it. Parsing stamps each element with its place in the text, and failures look that stamp
 * up through the ancestors to say where the trouble lies. Elements are light handles into the
 * tree, so the Document must outlive them. Transforms are edited as text and become a matrix only
 * when asked for.
 */
#include "bake/pictures/Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <fmt/format.h>

namespace bake::svg {
namespace {

// Holds a place as text, ending in a colon and the line number, which Fail takes apart again.
constexpr const char* kWrittenAt = "data-written-at";

// Gathers parents before their children and skips text and comments. As the result is a separate
// list, callers can change the tree while they go through it.
void Collect(Element element, std::vector<Element>& into) {
    into.push_back(element);
    for (Element child : element.children()) {
        if (child.type() == pugi::node_element) Collect(child, into);
    }
}

std::vector<double> ParseNumbers(Element at, const std::string& text) {
    std::vector<double> numbers;
    for (size_t next = 0; (next = text.find_first_not_of(" ,\t\r\n", next)) != std::string::npos;) {
        char* end = nullptr;
        numbers.push_back(std::strtod(text.c_str() + next, &end));
        // Without the first test, text that is no number would leave `next` where it is and loop
        // forever. The second turns away "nan", "inf" and values too large for a double.
        if (end == text.c_str() + next || !std::isfinite(numbers.back())) {
            Fail(at, fmt::format("Expected numbers, not '{}'.", text));
        }
        // Parsing goes on right where the number ended, so "10-5" reads as 10 and -5 without a
        // separator.
        next = static_cast<size_t>(end - text.c_str());
    }
    return numbers;
}

void ApplyStep(Element at, const std::string& name, const std::vector<double>& n, cairo_matrix_t& matrix) {
    // Puts the step before what the matrix already does, as cairo's own translate, scale and
    // rotate do. Steps read from left to right therefore act on a point from right to left, as SVG
    // asks.
    const auto compose = [&](cairo_matrix_t step) { cairo_matrix_multiply(&matrix, &step, &matrix); };
    const double radians = n.empty() ? 0 : n[0] * std::numbers::pi / 180;
    if (name == "translate" && (n.size() == 1 || n.size() == 2)) {
        cairo_matrix_translate(&matrix, n[0], n.size() == 2 ? n[1] : 0);
    } else if (name == "scale" && (n.size() == 1 || n.size() == 2)) {
        // With one number, front and back are the same, so "scale(2)" scales both axes.
        cairo_matrix_scale(&matrix, n[0], n.back());
    } else if (name == "rotate" && n.size() == 1) {
        cairo_matrix_rotate(&matrix, radians);
    } else if (name == "rotate" && n.size() == 3) {
        // Moves the centre to the origin, turns, and moves it back: rotate(90, 10, 0) leaves the
        // point (10, 0) where it is.
        cairo_matrix_translate(&matrix, n[1], n[2]);
        cairo_matrix_rotate(&matrix, radians);
        cairo_matrix_translate(&matrix, -n[1], -n[2]);
    } else if (name == "skewX" && n.size() == 1) {
        compose({1, 0, std::tan(radians), 1, 0, 0});
    } else if (name == "skewY" && n.size() == 1) {
        compose({1, std::tan(radians), 0, 1, 0, 0});
    } else if (name == "matrix" && n.size() == 6) {
        // SVG lists the six numbers in the order of cairo's fields: xx, yx, xy, yy, x0, y0.
        compose({n[0], n[1], n[2], n[3], n[4], n[5]});
    } else {
        Fail(at, fmt::format("'{}' with {} numbers is not a transform.", name, n.size()));
    }
}

}  // namespace

Document Parse(const std::string& text, const std::string& file) {
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());

    // Newlines are counted on from the previous offset, so stamping takes one pass over the text.
    // This relies on offsets that rise, as they do in document order; the clamp keeps a lower one
    // from moving the count back.
    ptrdiff_t line = 1, counted = 0;
    const auto placeOf = [&](ptrdiff_t offset) {
        offset = std::clamp(offset, counted, std::ssize(text));
        line += std::count(text.begin() + counted, text.begin() + offset, '\n');
        counted = offset;
        return engine::Source::At(file, static_cast<int>(line));
    };
    if (!result) throw engine::ContentError(placeOf(result.offset), fmt::format("{}.", result.description()));
    for (Element element : Subtree(document->document_element())) {
        Set(element, kWrittenAt, placeOf(element.offset_debug()).ToString());
    }
    return document;
}

void Fail(Element at, const std::string& problem) {
    // An element without a stamp of its own is blamed on its nearest stamped ancestor. If there is
    // none, the error carries no place.
    const std::string place = Inherited(at, kWrittenAt);
    if (place.empty()) throw engine::ContentError(problem);
    // The last colon is the one before the line number; a path may hold others, as in
    // "C:/a.svg:12".
    const size_t colon = place.rfind(':');
    throw engine::ContentError(engine::Source::At(place.substr(0, colon), std::stoi(place.substr(colon + 1))), problem);
}

bool Is(Element element, std::string_view tag) { return tag == element.name(); }

std::vector<Element> Children(Element parent) {
    std::vector<Element> children;
    for (Element child : parent.children()) {
        if (child.type() == pugi::node_element) children.push_back(child);
    }
    return children;
}

std::vector<Element> Subtree(Element root) {
    std::vector<Element> elements;
    Collect(root, elements);
    return elements;
}

std::vector<Element> Marked(Element root, const char* attribute) {
    std::vector<Element> elements = Subtree(root);
    std::erase_if(elements, [&](Element element) { return !element.attribute(attribute); });
    return elements;
}

Element FindById(Element root, std::string_view id) {
    // Searches below `root`, not `root` itself, and gives a null handle if nothing matches. The id
    // must not be empty, because a missing attribute reads as empty text.
    return root.find_node([&](Element element) { return id == element.attribute("id").value(); });
}

std::string Inherited(Element element, const char* attribute) {
    while (element && !element.attribute(attribute)) element = element.parent();
    // Past the top of the tree the handle is null, and pugixml reads a null handle's attribute as
    // empty text.
    return element.attribute(attribute).value();
}

void Set(Element element, const char* attribute, const std::string& value) {
    if (!element.attribute(attribute)) element.append_attribute(attribute);
    element.attribute(attribute).set_value(value.c_str());
}

void SetDefault(Element element, const char* attribute, const std::string& value) {
    // An attribute that is present but empty counts as set and is kept.
    if (!element.attribute(attribute)) Set(element, attribute, value);
}

void MoveAttribute(Element from, Element to, const char* attribute) {
    // If the source lacks the attribute, the target keeps its own; otherwise the target's value is
    // replaced.
    if (!from.attribute(attribute)) return;
    Set(to, attribute, from.attribute(attribute).value());
    from.remove_attribute(attribute);
}

void Remove(Element element) { element.parent().remove_child(element); }

Element WrapInGroup(Element element) {
    // The group must go in while the element still marks the spot, so that the drawing order stays
    // the same. The element's handle remains valid after the move.
    Element group = element.parent().insert_child_before("g", element);
    Set(group, kWrittenAt, Inherited(element, kWrittenAt));
    group.append_move(element);
    return group;
}

void PrependTransform(Element element, const std::string& transform) {
    const std::string own = element.attribute("transform").value();
    // The leftmost step acts last, so the new transform works in the parent's coordinates:
    // "translate(5)" added to "scale(2)" takes x 1 to 7.
    if (!transform.empty()) Set(element, "transform", own.empty() ? transform : transform + " " + own);
}

std::vector<std::string> Words(std::string_view text) {
    constexpr std::string_view kSeparators = " ,\t\r\n";
    std::vector<std::string> words;
    for (size_t start = 0; (start = text.find_first_not_of(kSeparators, start)) != std::string_view::npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        // At the last word `end` is npos; substr then takes the rest, and the next search ends the
        // loop.
        words.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::vector<double> Numbers(Element element, const char* attribute) {
    return ParseNumbers(element, element.attribute(attribute).value());
}

cairo_matrix_t TransformOf(Element element) {
    const std::string text = element.attribute("transform").value();
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
    for (size_t start = 0; (start = text.find_first_not_of(" ,", start)) != std::string::npos;) {
        const size_t open = text.find('(', start);
        // If there is no opening bracket, this search starts at npos and fails too, so one test
        // covers both brackets.
        const size_t close = text.find(')', open);
        if (close == std::string::npos) Fail(element, fmt::format("'{}' is not a transform.", text));
        // The name stops at a space or a bracket, so "rotate (30)" is accepted.
        const std::string name = text.substr(start, text.find_first_of(" (", start) - start);
        ApplyStep(element, name, ParseNumbers(element, text.substr(open + 1, close - open - 1)), matrix);
        start = close + 1;
    }
    return matrix;
}

}  // namespace bake::svg
