#include "houses/actions/ActionsHandlerBase.h"

#include "houses/actions/LocalBox.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

void ActionsHandlerBase::Describe(Schema<ActionsHandlerBase>& schema) {
    schema.Extends<Component>()
        .Field("_inputType", &ActionsHandlerBase::_inputType)
        .Field("customBounds", &ActionsHandlerBase::_customBounds)
        .Operation("DoAction", &ActionsHandlerBase::DoAction);
}

void ActionsHandlerBase::OnCreate() {
    // Every gesture is heard, and the input kinds are read as it comes, so that a behaviour may change them at any
    // time: a plant that takes no taps until it has been watered.
    _inputHandler = GetComponent<ViewInputHandler>();
    _inputHandler->OnPress.Subscribe(*this, &ActionsHandlerBase::OnPressed);
    _inputHandler->OnBeginDrag.Subscribe(*this, [this] { ActIf(mimsy::InputType::OnDrag); });
    _inputHandler->OnEndDrag.Subscribe(*this, [this] { ActIf(mimsy::InputType::OnDrop); }, end_drag::kLetGo);
}

void ActionsHandlerBase::OnPressed() {
    ActIf(mimsy::InputType::OnPress);
    if (HasFlag(_inputType, mimsy::InputType::OnPressInZone)) Check();
}

void ActionsHandlerBase::ActIf(mimsy::InputType kind) {
    if (HasFlag(_inputType, kind)) DoAction();
}

void ActionsHandlerBase::Check() {
    if (BoxToWorld(GetObject(), _customBounds, false).Contains(_inputHandler->PointerWorldPosition())) DoAction();
}

}  // namespace mimsy
