/*
 * Turns the roster's lights, masks and renderers into one draw list. Compose records the local
 * lights, then the world as the main camera sees it, then the overlays in screen points; without a
 * camera only the overlays are painted. PaintWorld and PaintOverlays take turns with `_chosen` as
 * working space, so each clears it first. `_masks` remembers what PaintWorld has recorded, so that
 * renderers under the same masks share one recording.
 */
#include "engine/render/Composer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Guard.h"
#include "engine/core/RunOptions.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDrawing.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// An outline may show while its figure is just out of view.
constexpr float kOutlineAllowance = 0.25f;
// Marks the absence of a mask, so it must differ from the numbers that RecordMask returns.
constexpr int kNoMask = -1;

Color AmbientLight(const Roster& roster) {
    Color ambient = Color::White();
    for (const Light* light : roster.lights) {
        // With several global lights the last in the roster wins; without one the ambient light is
        // white.
        if (light->Shape() == LightShape::Global) ambient = light->Strength();
    }
    return ambient;
}

void PaintLocalLights(const Roster& roster, Painter& painter) {
    // Those that replace the global light go first, so that lamps still shine in a dark garden.
    for (const bool replacing : {true, false}) {
        for (const Light* light : roster.lights) {
            if (light->Replaces() == replacing) painter.RecordLight([&] { light->DrawShape(painter); });
        }
    }
}

void PaintDebugDrawings(Painter& painter) {
    for (const Ref<DebugDrawing>& drawing : Scenes::FindAll<DebugDrawing>()) {
        const auto component = drawing.As<Component>();
        const Painter::Scope scope(painter);
        if (component->IsActiveAndEnabled()) Guard(component, [&] { drawing->DrawDebug(painter); });
    }
}

/// `painter` already has the renderer's view and mask.
void Paint(Renderer& renderer, Painter& painter) {
    painter.SetTint(renderer.Tint());
    painter.SetMaterial(renderer.SharedMaterial().Get());
    Guard(&renderer, [&] { renderer.Draw(painter); });
}

}  // namespace

void Composer::Compose(const Roster& roster, DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    list.background = camera ? camera->Background() : Color::Black();
    list.ambient = AmbientLight(roster);
    list.time = Time::Now();

    Painter painter(list);
    if (camera) {
        painter.SetView(camera->View());
        PaintLocalLights(roster, painter);
        PaintWorld(roster, painter);
        if (IsEditor()) PaintDebugDrawings(painter);
    }
    // Replaces the camera's view, so the world has to be painted before this.
    painter.SetView({{0, 0}, Screen::Size()});
    PaintOverlays(roster, painter);
}

void Composer::PaintWorld(const Roster& roster, Painter& painter) {
    _chosen.clear();
    // The numbers in here belong to the list being composed, so none may carry over from an
    // earlier one.
    _masks.clear();
    for (Renderer* renderer : roster.renderers) {
        Guard(renderer, [&] {
            // Culling comes before sorting, so only what may show is sorted.
            if (renderer->IsOverlay() || !painter.Sees(renderer->CullingBounds().Grown(kOutlineAllowance))) return;
            _chosen.push_back(renderer);
        });
    }

    for (const DrawOrder::Entry& entry : _order.Sort(_chosen, roster)) {
        // Only some entries set a mask below, so it must end with this scope and not reach the
        // next renderer.
        const Painter::Scope scope(painter);
        if (const MaskMode masking = entry.renderer->Masking(); masking != MaskMode::None) {
            const int mask = MaskFor(entry, roster, painter);
            // With no mask in reach, something shown only inside masks has nothing to show, while
            // something shown outside them is drawn whole, with no mask set.
            if (mask == kNoMask && masking == MaskMode::Inside) continue;
            if (mask != kNoMask) painter.SetMask(mask, masking);
        }
        // Layers from UI upwards are left out of the lighting.
        painter.SetInLight(entry.rootLayer < SortingLayer::UI);
        painter.SetFigure(entry.figure);
        Paint(*entry.renderer, painter);
    }
}

void Composer::PaintOverlays(const Roster& roster, Painter& painter) {
    _chosen.clear();
    std::ranges::copy_if(roster.renderers, std::back_inserter(_chosen), &Renderer::IsOverlay);
    // The sort is not stable, so the serial settles the sequence among overlays of equal order;
    // without it they could swap places between frames.
    std::ranges::sort(_chosen, {}, [](const Renderer* r) { return std::tuple(r->Order(), r->Serial()); });
    for (Renderer* overlay : _chosen) {
        const Painter::Scope scope(painter);
        // Each overlay is a figure of its own, while in the world the sorting decides which figure
        // an entry belongs to.
        painter.SetFigure(overlay);
        Paint(*overlay, painter);
    }
}

int Composer::MaskFor(const DrawOrder::Entry& entry, const Roster& roster, Painter& painter) {
    // Filled in roster order, so the same masks make the same key for `_masks`.
    std::vector<const SpriteMask*> shapes;
    for (const SpriteMask* mask : roster.masks) {
        // A mask that is out of view counts as absent, even if it reaches the entry.
        if (DrawOrder::Reaches(*mask, entry, roster) && painter.Sees(mask->Bounds())) shapes.push_back(mask);
    }
    if (shapes.empty()) return kNoMask;

    // A single lookup both finds the key and reserves its place; the placeholder is replaced
    // below. Two sprites under the same pair of masks thus cause one recording, and the second
    // gets the stored number.
    const auto [known, isNew] = _masks.try_emplace(shapes, kNoMask);
    if (isNew) {
        // The shapes go into one recording, so together they act as a single mask.
        known->second = painter.RecordMask([&] {
            for (const SpriteMask* shape : shapes) shape->DrawShape(painter);
        });
    }
    return known->second;
}

}  // namespace engine
