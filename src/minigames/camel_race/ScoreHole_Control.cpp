/*
 * Scores a ball that falls into a hole. Initialize colours the rim and marks the hole as ready if
 * the static score event has a listener; OnTriggerBegin then hands the ball the hole's centre and
 * a callback, and the event is raised only when that callback runs.
 */
#include "minigames/camel_race/ScoreHole_Control.h"

#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/camel_race/Ball_Control.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ScoreHole_Control);
ENGINE_REGISTER(ScoreHole_View);

void ScoreHole_Control::Describe(Schema<ScoreHole_Control>& schema) {
    schema.Required("scoreCollider", &ScoreHole_Control::_scoreCollider, kOrOwn)
        .Required("view", &ScoreHole_Control::_view, kOrOwn)
        .Field("scoreType", &ScoreHole_Control::_scoreType);
}

void ScoreHole_Control::OnValidate() {
    if (!_scoreCollider->IsTrigger()) throw ContentError("A hole's CircleCollider must be a trigger.");
}

void ScoreHole_Control::Initialize() {
    _view->Initialize(_scoreType);
    if (OnScoreAction.HasHandlers()) _initialized = true;
}

void ScoreHole_Control::OnTriggerBegin(Collider& other) {
    // Checked before the collider is looked at, so even something other than a ball throws here.
    if (!_initialized) throw std::logic_error("ScoreHole_Control is not Initialized.");
    const Ref<Ball_Control> ball = other.GetComponent<Ball_Control>();
    if (!ball) return;
    // The callback runs later, so it holds a Ref and tests it in case the hole has gone by then.
    ball->Score(GetObject().Position(), [hole = Ref(this)] {
        if (hole) OnScoreAction.Raise(*hole);
    });
}

void ScoreHole_View::Describe(Schema<ScoreHole_View>& schema) {
    schema.Required("outline", &ScoreHole_View::_outline).Required("typeColors", &ScoreHole_View::_typeColors);
}

void ScoreHole_View::Initialize(ScoreHole_Control::Type type) {
    // The colours come from content in the order of the enum, and at() throws if the list is too
    // short.
    _outline->SetTint(_typeColors.at(ScoreHole_Control::IndexOf(type)));
}

}  // namespace mimsy
