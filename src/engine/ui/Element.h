#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// The part of its parent's box that an element holds on to, in fractions from the bottom left. Along an axis on which
/// `min` and `max` differ, the element stretches with its parent.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static Anchor At(Vec2 point) { return {point, point}; }
    static Anchor Fill() { return {{0, 0}, {1, 1}}; }

    bool operator==(const Anchor&) const = default;
};

/// A name such as TopLeft or Fill, a point [x, y], or [left, bottom, right, top].
template <>
struct Codec<Anchor> {
    static void Read(const Node& node, Anchor& anchor, ContentReader& reader);
    static Node Show(const Anchor& anchor);
};

/// The box of an object on a canvas. Its pivot is the object's position, which may be read and moved like any other.
/// The `position` that content gives the object counts from the anchor.
class Element final : public Component {
public:
    static void Describe(Schema<Element>& schema);

    /// The object's element, which is added if it has none.
    static Element& Of(Object& object);
    /// The box of the nearest element above the object.
    static Rect BoxAbove(const Object& object);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Along an axis that stretches, this is what is added to the span of the anchor. `Box` has the outcome.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Gives the box this size, whatever the anchor.
    void SetBoxSize(Vec2 size);
    /// Nothing gave it a size: it fills its parent, or in a layout gets the room that it needs.
    bool IsAutoSized() const { return _isAutoSized; }
    /// These two keep the anchored position and `Size`.
    const Anchor& GetAnchor() const { return _anchor; }
    void SetAnchor(const Anchor& anchor);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// In the object's own space.
    Rect Box() const;
    float Width() const { return Box().Width(); }
    float Height() const { return Box().Height(); }
    Rect WorldBox() const { return GetObject().ToWorld().Bounds(Box()); }
    /// Moves and sizes it to cover `box`, which is in its parent's space.
    void Cover(const Rect& box);

    /// Between screen points and the object's own space, on any kind of canvas.
    Affine ToScreen() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return ToScreen().Inverse().Point(screenPoint); }
    Rect ScreenBox() const { return ToScreen().Bounds(Box()); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

protected:
    void OnValidate() override { ChooseSize(); }
    void OnCreate() override;
    void OnCopiedFrom(const Component& original) override;
    void OnParentChanged(Keep kept) override;

private:
    static void FollowBelow(const Object& object);

    void ChooseSize();
    Rect AnchorBox() const;
    Vec2 AnchorPoint() const;
    void Follow();

    Anchor _anchor;
    Vec2 _pivot{0.5f, 0.5f};
    std::optional<Vec2> _size;
    bool _isAutoSized = false;
    /// The anchor point that the object's position includes, and the box that its children have followed.
    Vec2 _followedPoint{0, 0};
    std::optional<Rect> _followedBox;
};

/// The base of components that need an element, and add one if content gave none. A subclass that overrides `OnCreate`
/// or `OnValidate` calls this class's too.
class Widget : public Component {
public:
    static void Describe(Schema<Widget>& schema);

    Element& GetElement() const;

protected:
    void OnCreate() override { GetElement(); }
    void OnValidate() override { GetElement(); }

private:
    mutable Ref<Element> _element;
};

}  // namespace engine
