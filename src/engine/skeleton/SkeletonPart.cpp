/*
 * Takes some bones over from the skeleton above it and draws them as a renderer of its own. While
 * enabled it stands in that skeleton's list, which makes the skeleton leave those bones out. It
 * holds no pose: mesh, bounds and drawing all ask the joined skeleton.
 */
#include "engine/skeleton/SkeletonPart.h"

#include <utility>

#include "engine/skeleton/Skeleton.h"

namespace engine {

ENGINE_REGISTER(SkeletonPart);

void SkeletonPart::Describe(Schema<SkeletonPart>& schema) {
    schema.Extends<Renderer>().Required("bones", &SkeletonPart::_bones);
}

void SkeletonPart::OnValidate() {
    const Ref<Skeleton> whole = Whole();
    if (!whole) throw ContentError("A SkeletonPart needs a Skeleton on its object or above it.");
    // Without a rig there are no bones to check the names against.
    if (!whole->Rig()) return;
    for (const std::string& bone : _bones) whole->Rig()->CheckBone(bone);
}

void SkeletonPart::OnEnable() {
    Renderer::OnEnable();
    // Remembered, so that OnDisable leaves the same skeleton even if the object has been moved
    // under another.
    _joined = Whole();
    // Versions count up from 0, so -1 makes the first late update report.
    _reportedVersion = -1;
    if (_joined) _joined->_enabledParts.emplace_back(this);
}

void SkeletonPart::OnDisable() {
    Renderer::OnDisable();
    if (_joined) std::erase(_joined->_enabledParts, this);
    _joined = nullptr;
}

void SkeletonPart::OnLateUpdate() {
    // Returns before the version is noted, so a handler that subscribes late still hears of the
    // present pose.
    if (!_joined || !MeshChanged.HasHandlers()) return;
    const int version = _joined->PoseVersion();
    if (std::exchange(_reportedVersion, version) != version) MeshChanged.Raise(*this);
}

Ref<Skeleton> SkeletonPart::Whole() const { return GetComponentInAncestors<Skeleton>(); }

bool SkeletonPart::Lists(const std::string& bone) const { return std::ranges::find(_bones, bone) != _bones.end(); }

PosedMesh SkeletonPart::Mesh() const {
    PosedMesh mesh;
    if (!_joined) return mesh;
    for (const PosedPicture& picture : _joined->CurrentPose().Pictures()) {
        if (_joined->PartOf(picture.bone) == this) mesh.Add(picture, _joined->RigToWorld());
    }
    return mesh;
}

Rect SkeletonPart::Bounds() const {
    const std::vector<Vec2> points = Mesh().vertices;
    // Starts at a point of the mesh, since starting at the origin would stretch the box to there.
    // With no points it is an empty box at the object.
    Rect bounds = Rect::FromCenter(points.empty() ? Vec2(GetObject().Position()) : points.front(), {});
    for (const Vec2& point : points) bounds = bounds.Including(point);
    return bounds;
}

// The loose bounds of the whole skeleton: larger than the part needs, but found without building
// its mesh.
Rect SkeletonPart::CullingBounds() const { return _joined ? _joined->CullingBounds() : Rect(); }

void SkeletonPart::Draw(Painter& painter) {
    if (!_joined || !_joined->IsEnabled()) return;
    painter.SetTint(Tint() * _joined->Tint());
    // The default material counts as none chosen, and the skeleton's is used instead.
    if (SharedMaterial() == Material::Default()) painter.SetMaterial(_joined->SharedMaterial().Get());
    _joined->Paint(painter, this);
}

}  // namespace engine
