/*
 * Turns the press, drag and drop gestures of an item into calls on the listeners around it. Each
 * gesture first refreshes the listeners of every interaction from the house, then walks the
 * interactions and calls those listeners. During a drag, OnUpdate compares the item's reach with
 * each listener's box and reports crossings, with `EnteredListeners` as the memory of who is
 * inside. Letting go takes the highlights away, reports the exits and then delivers the drop.
 * Listeners may change the interactions while they are being called, which is why lists are copied
 * and the drag loop works by index.
 */
#include "houses/actions/ActionsBroadcaster.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "houses/actions/LocalBox.h"
#include "houses/house/BuildingControl.h"
#include "houses/views/ItemView.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

namespace {

using Listeners = std::vector<Ref<IActionListener>>;

/// A copy, since a receiver may answer by starting another pass.
Listeners ReceiversOf(const ItemInteraction& interaction) {
    Listeners living = interaction.SceneActionListeners;
    // Callers use each entry without a null check, so the empty ones go here.
    std::erase(living, nullptr);
    return living;
}

bool HasEntered(const ItemInteraction& interaction, const Ref<IActionListener>& listener) {
    return std::ranges::count(interaction.EnteredListeners, listener) > 0;
}

bool IsPartOfCharacter(ActionTarget target) {
    return target == ActionTarget::CharacterHead || target == ActionTarget::CharacterBody;
}

// Picks by the distance between centres among the boxes that overlap the reach. With overlapping
// boxes at distances 2 and 1.5 the second wins, and a box that does not overlap is out however
// near its centre is. On a tie the earlier listener stays, and with no overlap the result is null.
Ref<IActionListener> NearestOverlapping(const ItemInteraction& interaction, const Rect& reach) {
    Ref<IActionListener> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& listener : ReceiversOf(interaction)) {
        const std::string& name = listener->GetGameObject()->Name();
        const Rect box = listener->ListenerBounds(interaction.ActionTarget);
        Log::Info("➡️ [OnDrop] Comparando con listener '{}' (Center={}, Size={})", name, box.Center(), box.Size());

        if (!reach.Overlaps(box)) {
            Log::Info("❌ [OnDrop] No hay intersección con '{}'", name);
        } else if (const float distance = Distance(reach.Center(), box.Center()); distance < nearestDistance) {
            nearest = listener;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

ENGINE_REGISTER(ActionsBroadcaster);

void ActionsBroadcaster::Describe(Schema<ActionsBroadcaster>& schema) {
    schema.Extends<Component>()
        .Field("_detectionBounds", &ActionsBroadcaster::_detectionBounds)
        .Field("_boundsIgnoreRotation", &ActionsBroadcaster::_boundsIgnoreRotation)
        .Field("_interactions", &ActionsBroadcaster::_interactions)
        .Operation("BroadcastSecondaryEvents", &ActionsBroadcaster::BroadcastSecondaryEvents);
}

void ActionsBroadcaster::OnStart() {
    _selfView = GetComponent<ItemView>();
    const auto input = GetComponent<ViewInputHandler>();
    input->OnPress.Subscribe(*this, &ActionsBroadcaster::OnPress);
    input->OnBeginDrag.Subscribe(*this, &ActionsBroadcaster::OnBeginDrag);
    input->OnEndDrag.Subscribe(*this, &ActionsBroadcaster::OnEndDrag, end_drag::kLetGo);
    // An item that is pulled out of the drawer is in the air before its first frame.
    if (input->IsDragging()) OnBeginDrag();
}

void ActionsBroadcaster::OnDestroy() {
    // Receivers that were lit up for this item would otherwise go on showing it after the item is
    // gone.
    if (_isDragging) HideHighlights();
}

void ActionsBroadcaster::OnPress() {
    ForgetEnteredListeners();
    RefreshListeners();
    for (const ItemInteraction& interaction : _interactions) {
        // The trigger flags decide here, so an interaction without OnPressing neither calls its
        // receivers nor raises its own event.
        if (!interaction.TakesPartIn(ActionTrigger::OnPressing)) continue;
        for (const auto& listener : ReceiversOf(interaction)) listener->OnActivatorPressAction(interaction.ActionEvent);
        interaction.OnPress.Raise(&GetObject());
    }
}

void ActionsBroadcaster::BroadcastSecondaryEvents() {
    Log::Info("Broadcaster: Secondary Events");
    RefreshListeners();
    for (const ItemInteraction& interaction : _interactions) {
        if (!interaction.TakesPartIn(ActionTrigger::SecondaryEvent)) continue;
        for (const auto& listener : ReceiversOf(interaction)) listener->OnSecondaryEventAction(interaction.ActionEvent);
    }
}

void ActionsBroadcaster::OnBeginDrag() {
    _isDragging = true;
    RefreshListeners();
    for (const ItemInteraction& interaction : _interactions) {
        for (const auto& listener : ReceiversOf(interaction)) {
            // Goes to the receivers of every interaction, whatever its triggers are. Each receiver
            // decides for itself whether the event concerns it.
            listener->ShowInteractionFeedback(true, interaction.ActionEvent, &GetObject());
        }
    }
    // With empty lists, a receiver that the item already overlaps counts as newly entered in the
    // first tracked frame.
    ForgetEnteredListeners();
}

void ActionsBroadcaster::OnUpdate() {
    if (!_isDragging) return;
    // Listeners may appear or go during a drag, so the lists are fetched anew in each frame of it.
    RefreshListeners();
    // What a receiver does in answer may end the drag or change the list of interactions, even make it grow: walk it by
    // index, and hold on to no interaction across a call.
    for (std::size_t index = 0; _isDragging && index < _interactions.size(); ++index) {
        if (_interactions[index].TakesPartIn(ActionTrigger::OnDragging)) TrackAreas(index);
    }
}

void ActionsBroadcaster::TrackAreas(std::size_t index) {
    // Measured once, so all receivers of this interaction are compared with the same reach in this
    // frame.
    const Rect reach = ReachOf(_interactions[index]);
    for (const auto& listener : ReceiversOf(_interactions[index])) {
        // The receiver before this one may have ended the drag or shortened the list, so both are
        // checked before the interaction is looked up again.
        if (!_isDragging || index >= _interactions.size()) return;
        ItemInteraction& interaction = _interactions[index];
        const bool isInside = reach.Overlaps(listener->ListenerBounds(interaction.ActionTarget));
        // Only a crossing goes further: an item that rests on a receiver for ten frames gives one
        // enter and no exit.
        if (isInside == HasEntered(interaction, listener)) continue;
        // `interaction` may no longer be valid after this call, and nothing below uses it.
        isInside ? EnterArea(interaction, listener) : ExitArea(interaction, listener);
        _selfView->RenderingHandler()->OverrideOutlineDisable(isInside);
    }
}

void ActionsBroadcaster::EnterArea(ItemInteraction& interaction, const Listener& listener) {
    // Recorded before anyone is told, so that a handler which looks at the list finds the receiver
    // in it.
    interaction.EnteredListeners.push_back(listener);
    // Held in a local because the event raised next may change the list of interactions, and
    // `interaction` with it.
    const Ref<ActionEvent> actionEvent = interaction.ActionEvent;
    interaction.OnEnterInteractionArea.Raise(listener->GetGameObject());
    listener->OnAreaEnterAction(actionEvent, &GetObject());
}

void ActionsBroadcaster::ExitArea(ItemInteraction& interaction, const Listener& listener) {
    // `listener` must not refer to an element of this same list, since erasing moves elements
    // while it compares. TrackAreas passes one from its own copy.
    std::erase(interaction.EnteredListeners, listener);
    const Ref<ActionEvent> actionEvent = interaction.ActionEvent;
    interaction.OnExitInteractionArea.Raise(listener->GetGameObject());
    listener->OnAreaExitAction(actionEvent, &GetObject());
}

void ActionsBroadcaster::OnEndDrag() {
    // Cleared before any receiver is called, so that a tracking loop which is still running stops
    // at its next check.
    _isDragging = false;
    // Works on the lists from before the refresh, so a receiver that the refresh leaves out still
    // loses its highlight.
    HideHighlights();

    Log::Info("🟢 [OnDrop] Drop iniciado. Refrescando interacciones...");
    RefreshListeners();
    // Exits come before the drop: a receiver that the item was over hears it leave first and may
    // then get it.
    ExitAreasOnDrop();
    if (_interactions.empty()) return Log::Warning("⚠️ [OnDrop] No hay interacciones disponibles tras refrescar.");
    DeliverDrop();
}

void ActionsBroadcaster::EndDragWithoutDrop() {
    // Does nothing when no drag is running, so a repeated call sends no second round of exits.
    if (!std::exchange(_isDragging, false)) return;
    HideHighlights();
    RefreshListeners();
    ExitAreasOnDrop();
    ForgetEnteredListeners();
}

void ActionsBroadcaster::ExitAreasOnDrop() {
    for (const ItemInteraction& interaction : _interactions) {
        for (const auto& listener : ReceiversOf(interaction)) {
            // Only receivers that were told of an entry hear an exit. The entries stay in the list
            // here, and the next press or drag clears them.
            if (!HasEntered(interaction, listener)) continue;
            listener->OnAreaExitAction(interaction.ActionEvent, &GetObject());
            interaction.OnExitInteractionArea.Raise(listener->GetGameObject());
        }
    }
}

void ActionsBroadcaster::DeliverDrop() {
    // A hat that touches both head and body is worn or held, never both.
    bool hasReachedPartOfCharacter = false;
    for (int number = 0; const ItemInteraction& interaction : _interactions) {
        const Listener receiver = ChooseDropReceiver(interaction, number++);
        if (!receiver) continue;
        // The flag is touched only for head and body. If a head interaction comes first and finds
        // a receiver, a later body interaction is skipped, while those aimed at other targets
        // still go through. The order of `_interactions` thus decides which one wins.
        if (IsPartOfCharacter(interaction.ActionTarget) && std::exchange(hasReachedPartOfCharacter, true)) continue;
        receiver->OnDropAction(interaction.ActionEvent, &GetObject());
        interaction.OnDrop.Raise(receiver->GetGameObject());
    }
}

// Returns null both for an interaction that takes no part in drops and for one whose reach
// overlaps no listener. `number` serves the log only.
ActionsBroadcaster::Listener ActionsBroadcaster::ChooseDropReceiver(const ItemInteraction& interaction,
                                                                    int number) const {
    const Rect reach = ReachOf(interaction);
    Log::Info("🔍 [OnDrop] Revisando interacción #{} - Evento: {}", number, interaction.ActionEvent->Name());
    Log::Info("📦 [OnDrop] World Bounds del item: Center={}, Size={}", reach.Center(), reach.Size());
    if (!interaction.TakesPartIn(ActionTrigger::OnDropping)) {
        Log::Info("⏩ [OnDrop] Interacción #{} ignora OnDropping (no tiene flag)", number);
        return {};
    }
    Log::Info("✅ [OnDrop] Interacción usa trigger OnDropping");
    if (interaction.SceneActionListeners.empty())
        Log::Warning("⚠️ [OnDrop] Interacción #{} no tiene listeners.", number);

    const Listener nearest = NearestOverlapping(interaction, reach);
    nearest ? Log::Info("🎯 [OnDrop] Listener elegido: {}", nearest->GetGameObject()->Name())
            : Log::Info("❌ [OnDrop] Ningún listener válido encontrado.");
    return nearest;
}

void ActionsBroadcaster::RefreshListeners() {
    const auto house = GetComponent<ItemView>()->GetBuildingController();
    // Without a house the lists stay as they were.
    if (!house) return;
    for (ItemInteraction& interaction : _interactions) {
        // Item listeners are filtered by the event here. For the other targets all characters in
        // the scene are taken, and the event is not looked at.
        interaction.SceneActionListeners = interaction.ActionTarget == ActionTarget::Item
                                               ? house->GetItemListenersByEvent(interaction.ActionEvent)
                                               : house->GetSceneCharactersListeners();
    }
}

void ActionsBroadcaster::ForgetEnteredListeners() {
    for (ItemInteraction& interaction : _interactions) interaction.EnteredListeners.clear();
}

void ActionsBroadcaster::HideHighlights() {
    for (const ItemInteraction& interaction : _interactions) {
        for (const auto& listener : ReceiversOf(interaction)) listener->ShowInteractionFeedback(false);
    }
}

Rect ActionsBroadcaster::ReachOf(const ItemInteraction& interaction) const {
    // The stored flag says to ignore rotation and the parameter says to consider it, hence the
    // negation.
    return LocalToWorldBounds(!_boundsIgnoreRotation, interaction.UseDefaultDetectionBounds);
}

Rect ActionsBroadcaster::LocalToWorldBounds(bool considerRotation, bool useDefaultDetectionBounds) const {
    const auto collider = useDefaultDetectionBounds ? GetComponent<Collider>() : nullptr;
    // The collider's bounds are used as they are, so `considerRotation` matters only for the
    // item's own box. That box also steps in when the default bounds are asked for but there is no
    // collider.
    return collider ? collider->Bounds() : BoxToWorld(GetObject(), _detectionBounds, considerRotation);
}

}  // namespace mimsy
