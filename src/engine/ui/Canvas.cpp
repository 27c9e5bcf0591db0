/*
 * Fits a canvas to the screen or the camera's view and paints the objects below it. `Draw` gathers
 * the alpha of the groups above, then `PaintTree` walks down, multiplying in further groups. Mode
 * and camera come from the outermost canvas, so nested ones follow it. While enabled, a canvas is
 * listed in the `CanvasRoster`.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRoster.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// After the camera and before the elements.
constexpr int kExecutionOrder = -2000;

template <class T>
T* Enabled(const std::unique_ptr<Component>& component) {
    return component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
}

float OwnAlpha(const Object& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    return group && group->IsEnabled() ? group->Alpha() : 1;
}

void PaintGraphic(Graphic& graphic, Painter& painter, Color tint) {
    const Painter::Scope scope(painter);
    if (!graphic.IsMaskable()) painter.Unclip();
    // A graphic that applies its own tint gets white here, or the tint would count twice.
    painter.SetTint(tint * graphic.Shade() * (graphic.AppliesOwnTint() ? Color::White() : graphic.Tint()));
    painter.SetMaterial(graphic.SharedMaterial().Get());
    painter.SetFigure(&graphic);
    Guard(&graphic, [&] { graphic.Draw(painter); });
}

void PaintTree(const Object& object, Painter& painter, Color tint) {
    tint.a *= OwnAlpha(object);
    // Alpha multiplies downwards, 0.5 inside 0.5 giving 0.25, so nothing below an invisible group
    // could show.
    if (tint.a <= 0) return;

    const Clip* clip = nullptr;
    for (const auto& component : object.ComponentSpan()) {
        if (Graphic* graphic = Enabled<Graphic>(component)) {
            PaintGraphic(*graphic, painter, tint);
        } else if (!clip) {
            clip = Enabled<Clip>(component);
        }
    }

    const Painter::Scope scope(painter);
    // Applied after the object's own graphics, so it clips the children only. The first enabled
    // clip counts.
    if (clip) clip->Apply(painter);
    for (const auto& child : object.ChildSpan()) {
        // A nested canvas is a renderer itself and paints its own subtree.
        if (child->IsActive() && !child->GetComponent<Canvas>()) PaintTree(*child, painter, tint);
    }
}

// A screen 960 wide gives 0.5; from 1920 up it stays 1.
float ScreenScale() { return std::min(1.0f, Screen::Width() / Canvas::kReferenceSize.x); }

}  // namespace

ENGINE_REGISTER(Canvas);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Extends<Renderer>()
        .ExecutionOrder(kExecutionOrder)
        .Shorthand("mode")
        .Field("mode", &Canvas::_mode)
        .Field("camera", &Canvas::_camera)
        .Field("takesTouches", &Canvas::_takesTouches);
}

Canvas* Canvas::Around(const Object& object) { return object.GetComponentInAncestors<Canvas>().Get(); }

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    Fit();
}

Ref<Camera> Canvas::GetCamera() const {
    const Ref<Camera>& chosen = Outermost()._camera;
    return chosen ? chosen : Camera::Main();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

float Canvas::ScaleFactor() const {
    // The length of the transformed x axis does not depend on how the canvas is turned.
    return Mode() == CanvasMode::World ? Length((WorldToScreen() * GetObject().ToWorld()).x) : ScreenScale();
}

Affine Canvas::WorldToScreen() const {
    const Rect view = View();
    const float scale = Screen::Height() / view.Height();
    return {{scale, 0}, {0, scale}, -view.min * scale};
}

void Canvas::Fit() {
    // A nested canvas is laid out by its parents, and a world canvas stays where it was put.
    if (_mode == CanvasMode::World || &Outermost() != this) return;
    Object& object = GetObject();
    const Vec2 size = Screen::Size() / ScreenScale();
    Element::Of(object).SetSize(size);

    const Rect view = View();
    const Vec2 inherited = object.Parent() ? Vec2(object.Parent()->WorldScale()) : Vec2(1);
    // Dividing by the parent's scale cancels it out. On a 960 by 540 screen the size is 1920 by
    // 1080, so a camera view 10 high gives a world scale of 10 / 1080.
    object.SetLocalScale(view.Height() / size.y / inherited);
    object.SetPosition(view.Center());
}

Rect Canvas::Bounds() const {
    // Its graphics may lie anywhere, and the painter drops those that are out of sight.
    return View();
}

void Canvas::Draw(Painter& painter) {
    Color tint = Tint();
    // Starts at the parent because `PaintTree` applies this object's own group.
    for (const Object* above = GetObject().ParentPointer(); above; above = above->ParentPointer()) {
        tint.a *= OwnAlpha(*above);
    }
    PaintTree(GetObject(), painter, tint);
}

void Canvas::OnValidate() { Element::Of(GetObject()); }

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Use<CanvasRoster>().canvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    // The roster holds bare pointers, so a canvas must leave it before it goes away.
    std::erase(Use<CanvasRoster>().canvases, this);
}

const Canvas& Canvas::Outermost() const {
    const Object* parent = GetObject().ParentPointer();
    // The search starts at the parent, since `Around` would otherwise find this canvas and recurse
    // forever.
    const Canvas* outer = parent ? Around(*parent) : nullptr;
    return outer ? outer->Outermost() : *this;
}

/// What the screen shows, in the space of its elements' world positions.
Rect Canvas::View() const {
    // Elements already lie at screen points here, which makes `WorldToScreen` the identity.
    if (Mode() == CanvasMode::Screen) return {{0, 0}, Screen::Size()};
    if (const Ref<Camera> camera = GetCamera()) return camera->View();
    return Rect::FromCenter({0, 0}, Vec2(Screen::Aspect(), 1) * (2 * Camera::kWideHalfHeight));
}

}  // namespace engine
