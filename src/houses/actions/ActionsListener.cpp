/*
 * Receives calls about other items and raises the matching reactions of its own item. The entry
 * points for press, enter, exit, stay, drop and secondary event each add their timing and pass on
 * to CheckEventAndTiming, which compares event and timing with each configured action. Alongside
 * this, a shared list holds the listeners that exist, so they can be found without walking the
 * scene. Highlighting and bounds are separate queries that do not depend on the component being
 * switched on.
 */
#include "houses/actions/ActionsListener.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "houses/actions/LocalBox.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// Destruction takes a listener out; one that was never switched on has no OnDestroy, and its entry empties by itself.
PerRun<std::vector<Ref<ActionsListener>>> everyone;

}  // namespace

ENGINE_REGISTER(ActionsListener);
ENGINE_REGISTER(AnimationActionListener);

void ListeningAction::Describe(Schema<ListeningAction>& schema) {
    schema.Field("ActionEvent", &ListeningAction::ActionEvent)
        .Field("ActionTiming", &ListeningAction::ActionTiming)
        .Field("_onActionTrigger", &ListeningAction::OnActionTrigger);
}

void ActionsListener::Describe(Schema<ActionsListener>& schema) {
    schema.Extends<Component>()
        .Field("_actions", &ActionsListener::_actions)
        .Field("useCustomBounds", &ActionsListener::_useCustomBounds)
        .Field("_listenerbounds", &ActionsListener::_listenerBounds);
}

bool ActionsListener::ListensTo(const ActionEvent& actionEvent) const {
    // Events match by name, so two different assets with the same name count as one. An action
    // without an event never matches.
    return std::ranges::any_of(_actions, [&](const auto& action) { return actionEvent.IsSameAs(action.ActionEvent); });
}

std::span<const Ref<ActionsListener>> ActionsListener::Everyone() {
    std::erase(*everyone, nullptr);
    // The span looks straight into the shared list, so it must not be kept while listeners are
    // made or destroyed.
    return *everyone;
}

void ActionsListener::Enlist() {
    // Several creation hooks call this, and the flag keeps it to one entry however many of them
    // run.
    if (!std::exchange(_isEnlisted, true)) everyone->emplace_back(this);
}

void ActionsListener::OnDestroy() { std::erase(*everyone, this); }

void ActionsListener::OnActivatorPressAction(EventRef actionEvent) {
    // No other item is passed, so the reactions carry an empty reference.
    CheckEventAndTiming(*actionEvent, ActionTiming::OnActivatorPress);
}

void ActionsListener::OnAreaEnterAction(EventRef actionEvent, ObjectRef other) {
    CheckEventAndTiming(*actionEvent, ActionTiming::OnAreaEnter, other);
}

void ActionsListener::OnAreaExitAction(EventRef actionEvent, ObjectRef other) {
    CheckEventAndTiming(*actionEvent, ActionTiming::OnAreaExit, other);
}

void ActionsListener::OnAreaStayAction(EventRef actionEvent) {
    CheckEventAndTiming(*actionEvent, ActionTiming::OnAreaStays);
}

void ActionsListener::OnDropAction(EventRef actionEvent, ObjectRef other) {
    CheckEventAndTiming(*actionEvent, ActionTiming::OnDrop, other);
}

void ActionsListener::OnSecondaryEventAction(EventRef actionEvent) {
    CheckEventAndTiming(*actionEvent, ActionTiming::OnSecondaryEvent);
}

void ActionsListener::CheckEventAndTiming(const ActionEvent& actionEvent, ActionTiming timing, ObjectRef other) {
    Log::Info("🧪 [CheckEventAndTiming] Buscando acción con evento: {}, timing: {}", actionEvent.Name(), timing);
    // A listener that is switched off stays in the lists of its callers, so it has to turn the
    // call down here.
    if (!IsActiveAndEnabled()) return;

    bool hasFired = false;
    for (const ListeningAction& action : _actions) {
        Log::Info("🔍 Revisando acción: {}, timing={}", action.ActionEvent ? action.ActionEvent->Name() : "",
                  action.ActionTiming);
        if (!action.ActionEvent) Log::Warning("⚠️ Acción sin ActionEvent asignado");
        if (!actionEvent.IsSameAs(action.ActionEvent)) continue;

        // Timings are flags: an action with OnAreaEnter and OnDrop holds 1 + 8 = 9, so it answers
        // a drop (8) but not an exit (2). The loop goes on after a hit, so every matching action
        // fires, in list order.
        if (HasFlag(action.ActionTiming, timing)) {
            Log::Info("✅ Acción encontrada. Ejecutando trigger...");
            action.OnActionTrigger.Raise(other);
            hasFired = true;
        } else {
            Log::Info("⏩ Evento coincide pero timing no: Esperado {}, tiene {}", timing, action.ActionTiming);
        }
    }

    // Tells two setup mistakes apart in the log: no action has the event, or some have it but none
    // at this timing.
    if (!ListensTo(actionEvent)) {
        Log::Warning("❌ No se encontró ninguna acción con el evento {}.", actionEvent.Name());
    } else if (!hasFired) {
        Log::Warning("⚠️ Se encontró el evento {}, pero ninguna acción tenía el timing {}.", actionEvent.Name(), timing);
    }
}

void ActionsListener::ShowInteractionFeedback(bool show) {
    if (const auto rendering = GetComponent<ViewRenderingHandler>()) rendering->ShowInteractionFeedback(show);
}

void ActionsListener::ShowInteractionFeedback(bool show, EventRef actionEvent, ObjectRef broadcaster) {
    const auto validator = GetComponent<ICanValidateAction>();
    // Hiding skips all checks, so a highlight can be removed even if the validator would now
    // refuse, and `actionEvent` is not read. Showing needs an action for the event and the consent
    // of the validator, if the item has one.
    if (!show || (ListensTo(*actionEvent) && (!validator || validator->IsValid(actionEvent, broadcaster)))) {
        ShowInteractionFeedback(show);
    }
}

Rect ActionsListener::ListenerBounds(ActionTarget /*actionTarget*/) const {
    // Not through the drop handler: an item that is switched off has not looked for its collider yet.
    const auto outline = _useCustomBounds ? nullptr : GetComponent<PolygonCollider>();
    // The listener box also serves an item that has no polygon collider.
    return outline ? outline->Bounds() : LocalToWorldBounds(false);
}

Rect ActionsListener::LocalToWorldBounds(bool considerRotation) const {
    return BoxToWorld(GetObject(), _listenerBounds, considerRotation);
}

}  // namespace mimsy
