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
    using enum mimsy::InputType;
    _inputHandler = GetComponent<ViewInputHandler>();
    if (HasFlag(_inputType, OnPress)) _inputHandler->OnPress.Subscribe(*this, &ActionsHandlerBase::DoAction);
    if (HasFlag(_inputType, OnPressInZone)) _inputHandler->OnPress.Subscribe(*this, &ActionsHandlerBase::Check);
    if (HasFlag(_inputType, OnDrag)) _inputHandler->OnBeginDrag.Subscribe(*this, &ActionsHandlerBase::DoAction);
    if (HasFlag(_inputType, OnDrop)) {
        _inputHandler->OnEndDrag.Subscribe(*this, &ActionsHandlerBase::DoAction, end_drag::kLetGo);
    }
}

void ActionsHandlerBase::Check() {
    if (BoxToWorld(GetObject(), _customBounds, false).Contains(_inputHandler->PointerWorldPosition())) DoAction();
}

}  // namespace mimsy
