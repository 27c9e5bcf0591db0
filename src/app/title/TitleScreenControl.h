#pragma once

#include "engine/scene/Component.h"

namespace wick {
class PopupUnitView;
}

namespace mimsy {

class TitleScreenView;

/// The title screen. The first tap anywhere leads to the hub.
class TitleScreenControl : public engine::Component {
public:
    static void Describe(engine::Schema<TitleScreenControl>& schema);

    void OnClickScreen();
    /// Leaves by itself after a while. For a scene that wants that, through the operation `StartAutoInit`.
    engine::Routine AutoInitCoroutine();
    void ShowPrivacyPolicyPopup();
    /// The game collects nothing that needs consent.
    static bool IsPrivacyPolicyAccepted() { return true; }

protected:
    void OnStart() override;

private:
    void StartAutoInit() { _autoInitCoroutine.Restart(*this, AutoInitCoroutine()); }
    engine::Routine Leave();

    engine::Ref<TitleScreenView> _view;
    float _autoInitDuration = 2;

    engine::Ref<wick::PopupUnitView> _privacyPopup;
    bool _isTransitioning = false;
    engine::RoutineSlot _autoInitCoroutine;
};

}  // namespace mimsy
