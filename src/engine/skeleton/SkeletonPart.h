#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/PosedMesh.h"

namespace engine {

class Skeleton;

/// Draws some bones of the `Skeleton` above it, and those that hang on them, with a sorting layer and order of its own:
/// a bath's front before the bather. It has the skeleton's tint too, and its material unless it names one.
class SkeletonPart : public Renderer {
public:
    static void Describe(Schema<SkeletonPart>& schema);

    /// In its first frame, and in each one in which the skeleton's pose has changed.
    Event<SkeletonPart&> MeshChanged;

    /// Its shape as it is posed now.
    PosedMesh Mesh() const;

    Rect Bounds() const override;
    Rect CullingBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Skeleton;

    bool Lists(const std::string& bone) const;
    void OnLateUpdate() override;
    Ref<Skeleton> Whole() const;

    std::vector<std::string> _bones;
    Ref<Skeleton> _joined;
    int _reportedVersion = -1;
};

}  // namespace engine
