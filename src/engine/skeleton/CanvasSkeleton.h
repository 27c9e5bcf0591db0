#pragma once

#include "engine/skeleton/Puppet.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a rig on a canvas, with its drawing's pivot on the object and `kPixelsPerUnit` to each of its world units:
/// scale the object to enlarge it. `Puppet` has the calls that animate it.
class CanvasSkeleton : public Graphic, public Puppet {
public:
    static void Describe(Schema<CanvasSkeleton>& schema);

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

    Component& AsComponent() override { return *this; }
    Affine RigToWorld() const override;
    /// That of its drawing. With the element's `pivot` at [0.5, 0], the box covers a rig that stands on its pivot.
    std::optional<Vec2> NativeSize() const override;
    void Draw(Painter& painter) override;

protected:
    void OnValidate() override;
    void OnCopiedFrom(const Component& original) override;
    void OnEnable() override;

private:
    bool _flipX = false;
};

}  // namespace engine
