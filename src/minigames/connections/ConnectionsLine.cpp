#include "minigames/connections/ConnectionsLine.h"

#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "minigames/connections/ConnectionsControl.h"
#include "minigames/connections/ConnectionsItemLeft.h"
#include "minigames/kit/InkLine.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(ConnectionsLine);

namespace {

Vec2 ToWorld(Vec2 screenPoint) { return Camera::Main()->ScreenToWorld(screenPoint); }

/// The card that a graphic under the finger belongs to: its touchable picture is a direct child of the card.
Ref<ConnectionsItem> CardOf(const Ref<Object>& graphic) {
    const Ref<Object> parent = graphic ? graphic->Parent() : nullptr;
    return parent ? parent->GetComponent<ConnectionsItem>() : nullptr;
}

void Say(Voice::ExpressionType expression, const ConnectionsItemLeft* speaker) {
    if (speaker) Voice::Say(expression, speaker->CharacterId);
}

}  // namespace

void ConnectionsLine::Describe(Schema<ConnectionsLine>& schema) {
    schema.Required("_lineRendererPF", &ConnectionsLine::_lineRendererPF)
        .Required("_control", &ConnectionsLine::_control)
        .Field("_drawSFX", &ConnectionsLine::_drawSFX)
        .Shown("_isDragging", &ConnectionsLine::_isDragging);
}

void ConnectionsLine::StartDragging(ConnectionsItem& startItem, int touchId) {
    _control->StartDrag();
    CreateLineRenderer();
    _startItem = &startItem;
    _touchId = touchId;
    _isDragging = true;
    _ink.Begin(startItem.SnapPosition());
    _lineRenderer->Show(_ink.Points());
    _drawSound.Start(_drawSFX);
}

void ConnectionsLine::OnUpdate() {
    if (!_isDragging || !_lineRenderer) return;
    const std::optional<Touch> finger = Input::FindTouch(_touchId);
    if (!finger) return;
    const Vec2 point = ToWorld(finger->position);
    _ink.Extend(point);
    ShowLine(point);
}

void ConnectionsLine::ShowLine(Vec2 finger) {
    // The ink takes a point only every step, and its tip stays under the finger in between.
    std::vector<Vec2> points = _ink.Points();
    if (points.back() != finger) points.push_back(finger);
    _lineRenderer->Show(points);
}

void ConnectionsLine::StopDragging(ConnectionsItem& startItem, int touchId, Vec2 screenPoint) {
    // A finger whose line was taken over by another finger's card is lifted on nothing of ours.
    if (!_isDragging || touchId != _touchId || _startItem != &startItem) return;
    _isDragging = false;
    _drawSound.Stop();

    bool matched = false;
    for (const Ref<Object>& graphic : EventSystem::Raycast(screenPoint)) {
        const Ref<ConnectionsItem> hit = CardOf(graphic);
        if (!hit || hit == _startItem || hit->Solved) continue;
        matched = ConnectTo(*hit, matched) || matched;
    }
    _control->EndDrag();
    if (!matched) DestroyLineRenderer();
}

bool ConnectionsLine::ConnectTo(ConnectionsItem& hitItem, bool matchedBefore) {
    ConnectionsItem& start = *_startItem;
    // A friend speaks for the line: the one it was drawn from, else the one it reached. Two things have no voice.
    auto* speaker = dynamic_cast<ConnectionsItemLeft*>(&start);
    if (!speaker) speaker = dynamic_cast<ConnectionsItemLeft*>(&hitItem);
    hitItem.Pop();

    const bool isMatch = hitItem.Id() == start.Id();
    if (isMatch) {
        start.Solved = true;
        hitItem.Solved = true;
        start.Pop();
        for (const Vec2& place : {start.SnapPosition(), hitItem.SnapPosition()})
            FXManager::Get()->ExtendedGameGoodStepFX(place, /*particlesScale=*/1, /*playNarration=*/false,
                                                     /*playCharacterSFX=*/false);
        Say(Voice::ExpressionType::WIN, speaker);
        _ink.End(hitItem.SnapPosition());
        _lineRenderer->Show(_ink.Points());
        // Kept: no longer the line being drawn.
        _lineRenderer = {};
        _control->PairConnected();
    } else {
        FXManager::Get()->ExtendedGameBadStepFX(/*playNarration=*/false, /*playCharacterSFX=*/true,
                                                /*showOverlay=*/true);
        Say(Voice::ExpressionType::LOSE, speaker);
    }
    if (speaker) speaker->TriggerAnimation(isMatch || matchedBefore);
    return isMatch;
}

void ConnectionsLine::CreateLineRenderer() {
    DestroyLineRenderer();
    _lineRenderer = Instantiate(_lineRendererPF, Placement{.parent = &GetObject(), .position = Vec3(0, 0, 0)})
                        ->GetComponent<InkLine>();
    if (!_lineRenderer) throw ContentError("A line of the matching game needs an InkLine.");
}

void ConnectionsLine::DestroyLineRenderer() {
    if (_lineRenderer) _lineRenderer->GetObject().Destroy();
    _lineRenderer = {};
    _ink.Clear();
}

void ConnectionsLine::DestroyAllLines() {
    for (int child = GetObject().ChildCount() - 1; child >= 0; --child) GetObject().Child(child)->Destroy();
    _lineRenderer = {};
    _isDragging = false;
    _startItem = {};
    _ink.Clear();
    _drawSound.Stop();
}

void ConnectionsLine::OnDisable() { _drawSound.Stop(); }

}  // namespace mimsy
