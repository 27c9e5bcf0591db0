/*
 * Turns pointer input, or points handed in by a routine, into one ink road at a time. `OnUpdate`
 * steers a finger's stroke through begin, draw and finish, while `SimulateDraw` calls the same
 * three methods with points of its own. The stroke keeps the points, the ink line shows them, and
 * the guide bridges the gap from the last point to the finger. A new stroke, a tap and a call from
 * the game all clean up through `DeleteLastLine`.
 */
#include "minigames/draw_path/PathDrawer.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/effects/Polyline.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "minigames/kit/InkLine.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PathDrawer);

namespace {
/// The frames of a road that draws itself.
constexpr int kSimulatedSteps = 40;
}  // namespace

void PathDrawer::Describe(Schema<PathDrawer>& schema) {
    schema.Required("_linePrefab", &PathDrawer::_linePrefab)
        .Field("_stepDistance", &PathDrawer::_stepDistance)
        .Required("_edgeLine", &PathDrawer::_edgeLine)
        .Field("_drawSFX", &PathDrawer::_drawSFX);
}

void PathDrawer::OnValidate() {
    if (_stepDistance <= 0) throw ContentError("A path's step distance must be above 0.");
    if (!_linePrefab->GetComponent<InkLine>()) throw ContentError("A path's line needs an InkLine.");
}

void PathDrawer::OnCreate() {
    _stroke = InkStroke(_stepDistance);
    HideGuide();
}

void PathDrawer::OnUpdate() {
    if (_isDrawing) {
        // A pointer that is simply no longer held ends the stroke too, so a release that went
        // unnoticed does not leave it open.
        if (Input::PointerReleased() || !Input::PointerHeld()) {
            OnFinishDrawing();
        } else {
            OnDraw();
        }
    } else if (_canDraw && Input::PointerPressed() && !Input::IsOverUi()) {
        OnBeginDrawing();
    }
}

void PathDrawer::OnBeginDrawing(std::optional<Vec2> simulatedPosition) {
    const Vec2 point = simulatedPosition.value_or(MouseToWorldPos());
    // Has to come before `Begin`, because it clears the stroke's points along with the old road.
    DeleteLastLine();
    _currentLine = Instantiate(_linePrefab, Placement{.position = Vec3(0, 0, 0)});
    _currentInk = _currentLine->GetComponent<InkLine>();
    _stroke.Begin(point);
    _currentInk->Show(_stroke.Points());
    _currentInk->MakeSolid();
    // Stays false for a simulated stroke; otherwise `OnUpdate` would find no finger down and
    // finish the road at once.
    _isDrawing = !simulatedPosition;
    if (_isDrawing && _drawSFX) AudioManager::Get()->PlaySound(_drawSFX);
    ShowGuide(point, point);
}

void PathDrawer::OnDraw(std::optional<Vec2> simulatedPosition) {
    if (!_stroke.IsDrawing()) return;
    if (!_currentLine) {
        // The game took the road away in mid-stroke.
        DeleteLastLine();
        return;
    }
    const Vec2 point = simulatedPosition.value_or(MouseToWorldPos());
    ShowGuide(_stroke.Points().back(), point);
    // When the stroke does not take the point, only the guide has moved and the ink stays as it
    // is.
    if (!_stroke.Extend(point)) return;
    ShowGuide(point, point);
    _currentInk->Show(_stroke.Points());
}

void PathDrawer::OnFinishDrawing(std::optional<Vec2> simulatedPosition) {
    _isDrawing = false;
    if (!_currentLine || !_stroke.IsDrawing()) {
        // A road taken away in mid-stroke leaves nothing to finish; the next permission starts afresh.
        if (!_currentLine) Log::Info("OnFinishDrawing called, but _currentLine is null!");
        DeleteLastLine();
        return;
    }
    _stroke.End(simulatedPosition.value_or(MouseToWorldPos()));
    if (_stroke.Points().size() < 2) {
        // A tap makes no road, and the child may still draw one.
        DeleteLastLine();
        return;
    }
    HideGuide();
    _currentInk->Show(_stroke.Points());
    // One stroke per permission, given again by the game.
    _canDraw = false;
    // Raised last, when the road and the permission are settled, because a listener may act on
    // both straight away.
    OnDrawFinish.Raise();
}

void PathDrawer::DeleteLastLine() {
    if (_currentLine) _currentLine->Destroy();
    _currentLine = {};
    _currentInk = {};
    _stroke.Clear();
    _isDrawing = false;
    HideGuide();
}

Routine PathDrawer::SimulateDraw(Vec2 origin, Vec2 destination) {
    co_await NextFrame();
    OnBeginDrawing(origin);
    // One frame begins the road, `i` from 1 to 38 carries it to 38/40 of the way, and the finish
    // at the destination makes the fortieth.
    for (int i = 1; i < kSimulatedSteps - 1; ++i) {
        co_await NextFrame();
        OnDraw(Lerp(origin, destination, static_cast<float>(i) / kSimulatedSteps));
    }
    co_await NextFrame();
    OnFinishDrawing(destination);
}

Vec2 PathDrawer::MouseToWorldPos() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

void PathDrawer::ShowGuide(Vec2 from, Vec2 to) {
    _edgeLine->SetInWorld(true);
    _edgeLine->SetPoints({from, to});
    _edgeLine->SetEnabled(true);
}

void PathDrawer::HideGuide() {
    _edgeLine->SetPoints({});
    _edgeLine->SetEnabled(false);
}

}  // namespace mimsy
