#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace wick {

/// Switches between named states of a scene's interface, each of which shows some objects. It begins in its current
/// state without entering it.
class UICoreManager : public engine::Component {
public:
    struct UIState {
        static void Describe(engine::Schema<UIState>& schema);

        std::string Id;
        std::vector<engine::Ref<engine::Object>> ActivateOnEnter;
    };

    static void Describe(engine::Schema<UICoreManager>& schema);
    /// The one created last, or else the first in the loaded scenes.
    static engine::Ref<UICoreManager> Get();

    /// Returns the state that was current. An unknown one changes nothing, and gives the empty text.
    std::string ApplyNewState(const std::string& targetState);
    /// Null when the current state is not in the list.
    const UIState* GetState() const { return FindState(_currentState); }
    engine::Ref<engine::Camera> GetUICamera() const { return _uiCamera; }

    /// Falls silent and goes to the last anchor scene.
    virtual void OnBackPressed();

protected:
    void OnCreate() override;

    virtual void ExitState() { HideAll(); }
    virtual void EnterState(const UIState& newState);

private:
    const UIState* FindState(const std::string& id) const;
    void HideAll();

    inline static engine::Ref<UICoreManager> _instance;

    bool _debugStates = false;
    std::string _currentState = "Lobby";
    std::vector<UIState> _uiStates;
    /// Hidden at creation.
    std::vector<engine::Ref<engine::Object>> uiItemsList;
    engine::Ref<engine::Camera> _uiCamera;
};

}  // namespace wick
