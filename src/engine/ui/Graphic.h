#pragma once

#include "engine/ui/Element.h"

namespace engine {

class Material;
class Painter;

/// The base of all that a canvas draws. It takes touches in its element's box, however clear it is.
class Graphic : public Widget {
public:
    /// Canvas pixels to one world unit of a sprite or a skeleton.
    static constexpr float kPixelsPerUnit = 100;

    static void Describe(Schema<Graphic>& schema);

    Color Tint() const { return _color; }
    void SetTint(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// A second tint, by which a control shows its state.
    Color Shade() const { return _shade; }
    void SetShade(Color shade) { _shade = shade; }

    /// `Material::Default()` when none was given.
    Ref<Material> SharedMaterial() const;
    void SetMaterial(Ref<Material> material) { _material = material; }

    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }
    /// The element's box and the margin round it, in the object's own space.
    Rect TouchBox() const { return GetElement().Box().Grown(_touchMargin); }
    /// Whether the clips above it cut it.
    bool IsMaskable() const { return _maskable; }
    void SetMaskable(bool maskable) { _maskable = maskable; }

    /// The size of an element that was given none.
    virtual std::optional<Vec2> NativeSize() const { return {}; }
    /// What a size fitter gives it.
    virtual Vec2 PreferredSize() const { return NativeSize().value_or(GetElement().Box().Size()); }
    /// Paints through `GetObject().ToWorld()`. The painter comes set up with the tint, group alpha, material and clip.
    virtual void Draw(Painter& painter) = 0;
    /// True of a graphic whose colour is meant for only a part of what it paints.
    virtual bool AppliesOwnTint() const { return false; }

private:
    Color _color;
    Color _shade;
    Ref<Material> _material;
    bool _takesTouches = true;
    float _touchMargin = 0;
    bool _maskable = true;
};

}  // namespace engine
