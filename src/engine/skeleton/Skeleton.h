#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/skeleton/PosedMesh.h"
#include "engine/skeleton/Puppet.h"

namespace engine {

class SkeletonPart;

/// Shows a rig in the world, with its drawing's pivot on the object. `Puppet` has the calls that animate it.
class Skeleton : public Renderer, public Puppet {
public:
    static void Describe(Schema<Skeleton>& schema);

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

    /// The pieces that sort by themselves, inactive ones too.
    std::vector<Ref<SkeletonPart>> Parts() const;
    /// Its shape as it is posed now, with that of its parts.
    PosedMesh Mesh() const;

    Component& AsComponent() override { return *this; }
    Affine RigToWorld() const override;
    Rect Bounds() const override;
    Rect CullingBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnValidate() override { ValidatePuppet(); }
    void OnCopiedFrom(const Component& original) override;
    void OnEnable() override;

private:
    friend class SkeletonPart;

    /// The enabled part that draws this bone; null if the skeleton does.
    const SkeletonPart* PartOf(BoneIndex bone) const;
    void Paint(Painter& painter, const SkeletonPart* part) const;

    bool _flipX = false;
    std::vector<Ref<SkeletonPart>> _enabledParts;
};

}  // namespace engine
