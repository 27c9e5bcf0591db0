#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {

/// The base of every component that draws. While enabled it is sorted with all the others and asked to `Draw` in each
/// frame in which its bounds are in view. A subclass that overrides `OnEnable` or `OnDisable` calls this class's too.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    SortingLayer Layer() const { return _layer; }
    void SetLayer(SortingLayer layer) { _layer = layer; }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// Multiplies all that `Draw` paints; the painter applies it.
    Color Tint() const { return _color; }
    void SetTint(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The material in use, which others may share; `Material::Default()` when none was given.
    Ref<Material> SharedMaterial() const;
    void SetMaterial(Ref<Material> material) { _material = material; }

    /// Whether it shows only inside, or only outside, the sprite masks that reach it.
    MaskMode Masking() const { return _masking; }
    void SetMasking(MaskMode mode) { _masking = mode; }

    /// The box round all that it draws, in the world, as of this moment.
    virtual Rect Bounds() const = 0;
    /// The box by which it is left out when out of view, for those that know a cheaper one than `Bounds`.
    virtual Rect CullingBounds() const { return Bounds(); }
    /// Paints in world coordinates. The painter comes set up with the tint, material and masks.
    virtual void Draw(Painter& painter) = 0;
    /// An overlay is drawn over the whole world, unlit, by its order, and paints in screen coordinates (1080 high, from
    /// the bottom left). Its bounds are not asked for.
    virtual bool IsOverlay() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayer _layer = SortingLayer::Default;
    int _order = 0;
    Color _color{1, 1, 1, 1};
    Ref<Material> _material;
    MaskMode _masking = MaskMode::None;
    std::optional<std::size_t> _rosterIndex;
};

}  // namespace engine
