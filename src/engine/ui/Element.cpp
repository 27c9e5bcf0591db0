/*
 * Works out an element's box from its size, its pivot and the anchor's part of the nearest box
 * above, and keeps the object's position in step. The local position is the anchor point plus the
 * anchored position, and `_followedPoint` remembers which anchor point is in it. Setters change
 * their fields and call Follow, which shifts the object with its anchor and, if the box changed,
 * marks layouts due and passes the change to the elements below.
 */
#include "engine/ui/Element.h"

#include "engine/text/TextBlock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// After the canvases and before the game, whose creation hooks read positions.
constexpr int kExecutionOrder = -1000;
constexpr Vec2 kDefaultSize{100, 100};
constexpr float kSizeTolerance = 0.01f;

const std::pair<std::string_view, Anchor> kStretches[] = {
    {"Fill", {{0, 0}, {1, 1}}},         {"TopEdge", {{0, 1}, {1, 1}}},   {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},     {"RightEdge", {{1, 0}, {1, 1}}}, {"Row", {{0, 0.5f}, {1, 0.5f}}},
    {"Column", {{0.5f, 0}, {0.5f, 1}}},
};

}  // namespace

ENGINE_REGISTER(Element);

void Codec<Anchor>::Read(const Node& node, Anchor& anchor, ContentReader& reader) {
    // Four numbers are the edges. Any other node is tried as a stretch name, and last as an
    // alignment, whose point serves as both min and max.
    if (node.IsList() && node.AsList().size() == 4) {
        const Vec4 edges = ParseVec4(node);
        anchor = {{edges.x, edges.y}, {edges.z, edges.w}};
        return;
    }
    for (const auto& [name, stretch] : kStretches) {
        if (!node.IsScalar() || node.AsText() != name) continue;
        anchor = stretch;
        return;
    }
    anchor = Anchor::At(ReadValue<Alignment>(node, reader).point);
}

Node Codec<Anchor>::Show(const Anchor& anchor) { return Codec<Vec4>::Show({anchor.min, anchor.max}); }

void Element::Describe(Schema<Element>& schema) {
    schema.ExecutionOrder(kExecutionOrder)
        .Shorthand("size")
        .Field("size", &Element::_size)
        .Field("anchor", &Element::_anchor)
        .Field("pivot", &Element::_pivot);
}

Element& Element::Of(Object& object) {
    Element& element = *object.GetOrAddComponent<Element>();
    element.ChooseSize();
    return element;
}

Rect Element::BoxAbove(const Object& object) {
    const Object* parent = object.ParentPointer();
    const Ref<Element> above = parent ? parent->GetComponentInAncestors<Element>() : nullptr;
    return above ? above->Box() : Rect{};
}

Vec2 Element::AnchoredPosition() const { return Vec2(GetObject().LocalPosition()) - _followedPoint; }

void Element::SetAnchoredPosition(Vec2 position) { GetObject().SetLocalPosition(_followedPoint + position); }

Vec2 Element::Size() const { return _size.value_or(kDefaultSize); }

void Element::SetSize(Vec2 size) {
    // An auto-sized element stretches, so a given size would be added to its parent's span. Going
    // back to the centred point anchor makes the size count as it is.
    if (std::exchange(_isAutoSized, false)) _anchor = {};
    _size = size;
    Follow();
}

// A stretched element stores only what exceeds the span: a box of 300 on a span of 200 stores 100.
// An auto-sized one needs no subtraction, as SetSize drops its stretch.
void Element::SetBoxSize(Vec2 size) { SetSize(_isAutoSized ? size : size - AnchorBox().Size()); }

void Element::SetAnchor(const Anchor& anchor) {
    _isAutoSized = false;
    _anchor = anchor;
    Follow();
}

void Element::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Follow();
}

Rect Element::Box() const {
    // A span of 200 with a size of -20 gives 180, and a span of 15 gives 0 instead of a negative
    // box.
    const Vec2 size = _anchor.min == _anchor.max ? Size() : glm::max(Size() + AnchorBox().Size(), 0.0f);
    return Rect::FromCorner(-size * _pivot, size);
}

void Element::Cover(const Rect& box) {
    // It must not stretch as well, or it would resize the parent that is being fitted to it.
    if (_anchor.min != _anchor.max) _anchor = {};
    // A size that differs by a rounding error would set its layout off again in every frame.
    if (glm::any(glm::greaterThan(glm::abs(box.Size() - Size()), Vec2(kSizeTolerance)))) _size = box.Size();
    Follow();
    // This comes last because Follow may shift the position by the anchor's movement.
    GetObject().SetLocalPosition(box.min + box.Size() * _pivot);
}

Affine Element::ToScreen() const {
    const Canvas* canvas = Canvas::Around(GetObject());
    return canvas ? canvas->WorldToScreen() * GetObject().ToWorld() : GetObject().ToWorld();
}

bool Element::ContainsScreenPoint(Vec2 screenPoint) const {
    const Affine toScreen = ToScreen();
    // A transform scaled to 0 has no inverse, so such an element contains no point.
    return toScreen.Determinant() != 0 && Box().Contains(toScreen.Inverse().Point(screenPoint));
}

void Element::OnCreate() {
    ChooseSize();
    Follow();
}

void Element::OnCopiedFrom(const Component& original) {
    const auto& element = static_cast<const Element&>(original);
    _isAutoSized = element._isAutoSized;
    _followedPoint = element._followedPoint;
}

void Element::OnParentChanged(Keep kept) {
    // With the world pose kept, the new anchor point counts as already included and the object
    // stays put. Otherwise Follow swaps the old point for the new one and the anchored position
    // survives.
    if (kept == Keep::WorldPose) _followedPoint = AnchorPoint();
    Follow();
}

void Element::ChooseSize() {
    if (_size) return;
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    const std::optional<Vec2> native = graphic ? graphic->NativeSize() : std::nullopt;
    _isAutoSized = !native && _anchor == Anchor{};
    if (_isAutoSized) _anchor = Anchor::Fill();
    // The factor is 1 on an axis with a point anchor and 0 on a stretched one. TopEdge with the
    // default size stores {0, 100}, which spans the parent's width exactly.
    _size = native.value_or(kDefaultSize) * Vec2(glm::equal(_anchor.min, _anchor.max));
}

Rect Element::AnchorBox() const {
    const Rect above = BoxAbove(GetObject());
    return {above.min + above.Size() * _anchor.min, above.min + above.Size() * _anchor.max};
}

Vec2 Element::AnchorPoint() const {
    const Rect box = AnchorBox();
    return box.min + box.Size() * _pivot;
}

void Element::Follow() {
    if (const Vec2 point = AnchorPoint(); point != _followedPoint) {
        // AnchoredPosition still subtracts the old point here, so `_followedPoint` may change only
        // afterwards.
        GetObject().SetLocalPosition(point + AnchoredPosition());
        _followedPoint = point;
    }
    if (const Rect box = Box(); box != _followedBox) {
        _followedBox = box;
        Layout::Invalidate(GetObject());
        FollowBelow(GetObject());
    }
}

void Element::FollowBelow(const Object& object) {
    for (const auto& child : object.ChildSpan()) {
        const Ref<Element> element = child->GetComponent<Element>();
        // An object without an element is passed through, since elements under it follow the
        // nearest one above.
        element ? element->Follow() : FollowBelow(*child);
    }
}

void Widget::Describe(Schema<Widget>& schema) { schema.Extends<Component>(); }

Element& Widget::GetElement() const {
    if (!_element) _element = &Element::Of(GetObject());
    return *_element;
}

}  // namespace engine
