/*
 * Links a draggable view to its handlers and to the house, and stops the camera from scrolling
 * while a drag goes on. At creation it finds the handlers and then listens to the input handler
 * for the start and end of a drag. The house is set from outside, and without one the drag leaves
 * the camera alone.
 */
#include "houses/views/InteractiveView.h"

#include "houses/dropping/ViewDropHandler.h"
#include "houses/house/BuildingControl.h"
#include "houses/views/ViewInputHandler.h"
#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(InteractiveView);

void InteractiveView::Describe(Schema<InteractiveView>& schema) {
    schema.Extends<Component>()
        .Field("_sortingLayer", &InteractiveView::_sortingLayer)
        .Shown("_currentRoom", &InteractiveView::_currentRoom)
        .Operation("DisableDropBehaviour", &InteractiveView::DisableDropBehaviour);
}

void InteractiveView::DisableDropBehaviour(bool disable) { _dropHandler->SetBehaviourDisabled(disable); }

void InteractiveView::OnCreate() {
    // The handlers must be found first, because the listeners are attached to the input handler.
    RefreshReferences();
    SetDraggingListeners();
}

void InteractiveView::OnDisable() {
    // A view that vanishes from under the finger will never be dropped, and must not keep the camera waiting.
    if (_inputHandler && _inputHandler->IsDragging()) OnDrop();
}

void InteractiveView::RefreshReferences() {
    _dropHandler = GetComponent<ViewDropHandler>();
    _inputHandler = GetComponent<ViewInputHandler>();
    // A handler already found is kept, so it is validated just once, however often the references
    // are refreshed.
    if (!_renderingHandler) {
        _renderingHandler = GetComponent<ViewRenderingHandler>();
        if (_renderingHandler) _renderingHandler->Validate();
    }
    CheckRequiredComponents();
}

void InteractiveView::SetDraggingListeners() {
    if (!_inputHandler) return;
    _inputHandler->OnBeginDrag.Subscribe(*this, &InteractiveView::OnBeginDrag);
    _inputHandler->OnEndDrag.Subscribe(*this, &InteractiveView::OnDrop, end_drag::kLetGo);
}

void InteractiveView::OnBeginDrag() {
    if (_buildingController) _buildingController->EnableCameraScroll(false);
}

void InteractiveView::OnDrop() {
    if (!_buildingController || _buildingController->IsBeingDestroyed()) return;
    // With two views held by two fingers, letting go of the first leaves the camera locked until
    // the second is released too.
    if (!ViewInputHandler::IsAnyDragging()) _buildingController->EnableCameraScroll(true);
}

}  // namespace mimsy
