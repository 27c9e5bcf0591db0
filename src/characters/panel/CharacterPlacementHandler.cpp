#include "characters/panel/CharacterPlacementControl.h"
#include "characters/views/CharacterView.h"
#include "engine/scene/Scenes.h"
#include "houses/views/ViewInputHandler.h"

namespace mimsy {

using namespace engine;

/// Reports a character's drags to the panel, if the scene has one.
class CharacterPlacementHandler : public Component {
protected:
    void OnCreate() override {
        _selfView = GetComponent<CharacterView>();
        _inputHandler = GetComponent<ViewInputHandler>();
        _inputHandler->OnBeginDrag.Subscribe(*this, &CharacterPlacementHandler::OnBeginDrag);
        _inputHandler->OnDragging.Subscribe(*this, &CharacterPlacementHandler::OnDrag);
        _inputHandler->OnEndDrag.Subscribe(*this, &CharacterPlacementHandler::OnEndDrag, end_drag::kLetGo);
    }

private:
    void OnBeginDrag() {
        // Not at creation: a character that the scene brings may be made before the panel is.
        if (!_control) _control = Scenes::FindFirst<CharacterPlacementControl>();
        if (_control) _control->OnBeginDrag(*_selfView);
    }

    void OnDrag() {
        if (_control) _control->OnDrag(_inputHandler->PointerPosition());
    }

    void OnEndDrag() {
        if (_control) _control->OnEndDrag(*_selfView, _inputHandler->PointerPosition());
    }

    Ref<CharacterView> _selfView;
    Ref<ViewInputHandler> _inputHandler;
    Ref<CharacterPlacementControl> _control;
};

ENGINE_REGISTER(CharacterPlacementHandler);

}  // namespace mimsy
