/*
 * Turns an angle, a radius and a middle direction into points on a circle and hands them to a
 * `Polyline`. Each setter stores its value and calls `UpdateValues`, which copies the look to the
 * line and ends in `Draw`, where the points are computed. `Path` gives those points back, and the
 * menu uses them as the track for its buttons.
 */
#include "characters/expressions/arc/ArcRenderer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/effects/Polyline.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcRenderer);

void ArcRenderer::Describe(Schema<ArcRenderer>& schema) {
    schema.Extends<Component>()
        .Field("pointCount", &ArcRenderer::_pointCount)
        .Field("angle", &ArcRenderer::_angle)
        .Field("startOffset", &ArcRenderer::_startOffset)
        .Field("radius", &ArcRenderer::_radius)
        .Field("thickness", &ArcRenderer::_thickness)
        .Field("endCapVertices", &ArcRenderer::_endCapVertices)
        .Field("lineMaterial", &ArcRenderer::_lineMaterial)
        .Field("lineColor", &ArcRenderer::_lineColor)
        .Field("lineRenderer", &ArcRenderer::_lineRenderer, kOrOwn)
        .Field("sortingLayer", &ArcRenderer::_sortingLayer);
}

void ArcRenderer::OnValidate() {
    InitializeLineRenderer();
    UpdateValues();
}

void ArcRenderer::SetPointCount(int count) {
    // Two is the least `Draw` can take, as it divides by the count less one.
    _pointCount = count < 3 ? 2 : count;
    UpdateValues();
}

void ArcRenderer::SetAngle(float degrees) {
    _angle = Clamp(degrees, 0.0f, 360.0f);
    UpdateValues();
}

void ArcRenderer::SetStartOffset(float degrees) {
    // Left unclamped, since the menu's opening sweep passes values such as -270 and sine and
    // cosine take them as they are.
    _startOffset = degrees;
    UpdateValues();
}

void ArcRenderer::SetRadius(float radius) {
    _radius = std::max(radius, 0.1f);
    UpdateValues();
}

void ArcRenderer::SetThickness(float thickness) {
    _thickness = std::max(thickness, 0.01f);
    UpdateValues();
}

void ArcRenderer::SetLineColor(Color color) {
    _lineColor = color;
    UpdateValues();
}

void ArcRenderer::SetLineMaterial(Ref<Material> material) {
    _lineMaterial = material;
    UpdateValues();
}

void ArcRenderer::SetEndCapVertices(int vertices) {
    _endCapVertices = std::max(vertices, 0);
    UpdateValues();
}

void ArcRenderer::SetSortingLayer(int layer) {
    _sortingLayer = layer;
    UpdateValues();
}

std::vector<Vec2> ArcRenderer::Path() const { return _lineRenderer ? _lineRenderer->Points() : std::vector<Vec2>{}; }

void ArcRenderer::InitializeLineRenderer() {
    if (_lineRenderer) return;
    _lineRenderer = GetObject().GetOrAddComponent<Polyline>();
    _lineRenderer->SetInWorld(false);
}

void ArcRenderer::UpdateValues() {
    if (!_lineRenderer) return Log::Error("Line Renderer not asigned in the ArcRenderer component.");
    // The fields can be filled from data without passing through `SetPointCount`, so the count is
    // checked here too.
    if (_pointCount < 2) return Log::Error("ArcRenderer necesita al menos 2 puntos para dibujar.");
    _lineRenderer->SetWidth(_thickness);
    // A null material leaves the line with the one it has.
    if (_lineMaterial) _lineRenderer->SetMaterial(_lineMaterial);
    _lineRenderer->SetTint(_lineColor);
    _lineRenderer->SetCap(_endCapVertices > 0 ? LineCap::Round : LineCap::Flat);
    _lineRenderer->SetLayer(static_cast<engine::SortingLayer>(
        std::clamp(_sortingLayer, 0, static_cast<int>(engine::SortingLayer::PopUps))));
    Draw();
}

void ArcRenderer::Draw() {
    if (!_lineRenderer) return;
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(_pointCount));
    // With the defaults, 90 - 180 / 2 = 0, so 20 points run anticlockwise from 0 to 180 degrees in
    // steps of 180 / 19, about 9.5. At 360 degrees the last point falls on the first and closes
    // the ring.
    const float first = _startOffset - _angle / 2;
    for (int i = 0; i < _pointCount; ++i) {
        const float degrees = first + _angle * static_cast<float>(i) / static_cast<float>(_pointCount - 1);
        const float radians = Radians(degrees);
        points.emplace_back(std::cos(radians) * _radius, std::sin(radians) * _radius);
    }
    _lineRenderer->SetPoints(std::move(points));
}

void ArcRenderer::Enable(bool enabled) {
    if (_lineRenderer) _lineRenderer->SetEnabled(enabled);
    SetEnabled(enabled);
}

}  // namespace mimsy
