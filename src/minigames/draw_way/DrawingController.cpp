/*
 * Turns pointer input into drawn lines: each frame a press begins one, holding extends it and
 * release makes it solid or, for a mere tap, removes it. All lines share one stroke, which
 * measures the ink and holds the points that are copied to the line on show. Nothing happens until
 * Init has supplied the control and ToogleDrawing has allowed drawing.
 */
#include "minigames/draw_way/DrawingController.h"

#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "minigames/draw_way/DrawWayControl.h"
#include "minigames/kit/InkLine.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DrawingController);

void DrawingController::Describe(Schema<DrawingController>& schema) {
    schema.Required("_linePrefab", &DrawingController::_linePrefab)
        .Field("_maxLineDistance", &DrawingController::_maxLineDistance)
        .Field("_drawSFX", &DrawingController::_drawSFX);
}

// The stroke is rebuilt here because its member initialiser knows only the step, not the ink limit
// from the described field. With the default 20, lines of 12 and 5 units leave 3 for the next.
void DrawingController::OnCreate() { _ink = InkStroke(kStepDistance, _maxLineDistance); }

void DrawingController::OnUpdate() {
    if (!_canDraw || !_drawWayControl) return;
    if (_activeLine && !_ink.IsDrawing()) _activeLine = {};
    if (!_activeLine) {
        // Ink is checked only when a line begins; a press over the interface, such as on a button,
        // starts none.
        if (Input::PointerPressed() && !Input::IsOverUi() && KeepDrawing()) BeginLine(PointerInWorld());
        return;
    }
    // A pointer that is no longer held also ends the line, so a release that went unnoticed cannot
    // leave it open.
    if (Input::PointerReleased() || !Input::PointerHeld()) {
        EndLine(PointerInWorld());
    } else {
        ExtendLine(PointerInWorld());
    }
}

void DrawingController::BeginLine(Vec2 point) {
    _activeLine =
        Instantiate(_linePrefab, Placement{.parent = &GetObject(), .position = Vec3(0, 0, 0)})->GetComponent<InkLine>();
    if (!_activeLine) throw ContentError("A marble level's line needs an InkLine.");
    // Listed from its first point, so ClearLines also finds a line that is still being drawn.
    _lines.push_back(_activeLine);
    _ink.Begin(point);
    _activeLine->Show(_ink.Points());
    _drawSound.Start(_drawSFX);
}

void DrawingController::ExtendLine(Vec2 point) {
    if (!_ink.Extend(point)) return;
    _activeLine->Show(_ink.Points());
    // The first real line: now there is something to take back.
    if (_activeLine->PointsCount() == 2) _drawWayControl->ToogleButtons(true, true, DrawWayControl::kButtonsDelay);
    // The pencil falls silent with the ink.
    if (_ink.IsDry()) _drawSound.Stop();
}

void DrawingController::EndLine(Vec2 point) {
    _ink.End(point);
    _activeLine->Show(_ink.Points());
    _drawSound.Stop();
    if (_activeLine->PointsCount() < 2) {
        // A tap leaves no dot to trip over.
        DestroyLine();
        return;
    }
    _activeLine->MakeSolid();
    _activeLine = {};
    _drawWayControl->Drawed();
}

void DrawingController::ClearLines() {
    for (const Ref<InkLine>& line : _lines) {
        if (line) line->GetObject().Destroy();
    }
    _lines.clear();
    _activeLine = {};
    _ink.Clear();
    _ink.Refill();
    _drawSound.Stop();
}

void DrawingController::DestroyLine() {
    if (!_activeLine) return;
    _activeLine->GetObject().Destroy();
    // The entry is found by comparing with _activeLine, so this must come before that is reset.
    std::erase(_lines, _activeLine);
    _activeLine = {};
    _ink.Clear();
    _drawSound.Stop();
}

void DrawingController::ToogleDrawing(bool enabled) {
    _canDraw = enabled;
    // A line cut short by the end of drawing keeps what it has, and is solid like any other.
    if (!enabled && _activeLine) EndLine(_ink.Points().back());
}

void DrawingController::OnDisable() { _drawSound.Stop(); }

Vec2 DrawingController::PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

}  // namespace mimsy
