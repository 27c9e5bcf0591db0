#pragma once

#include "app/popups/PopUpRender.h"

namespace engine {
class Canvas;
}

namespace mimsy {

/// The game's own modal popups. It makes itself on first use and lasts the whole run; its popups go with their scene.
/// A popup is open once: asked again while it is open (the second tap of a double one lands before it covers its
/// button), it is the open one that is returned, as it is.
///
///     PopUpManager::Instance()->ShowPopup(*this, "Sure?", "It cannot be undone.",
///                                         {{"No", CANCEL}, {"Yes", CONFIRM, [this] { Replace(); }}});
class PopUpManager : public engine::Component {
public:
    using PopupButtonData = wick::PopupButtonData;
    using PopupButtonType = wick::PopupButtonType;

    static void Describe(engine::Schema<PopUpManager>& schema);
    static engine::Ref<PopUpManager> Instance();

    /// The buttons' callbacks are dropped with their owner.
    engine::Ref<PopUpRender> ShowPopup(const Entity& owner, const std::string& title, const std::string& message,
                                       const PopUpRender::Buttons& buttons);
    /// Shows at once, with the texts of its template.
    engine::Ref<PopUpRender> ShowLegalPopup();
    /// Destroys it without animation. Harmless for one that is not open.
    void ClosePopup(engine::Ref<PopUpRender> popup);

protected:
    void OnCreate() override;

private:
    struct Shown {
        engine::Ref<PopUpRender> prefab;
        std::string title;
        engine::Ref<PopUpRender> popup;
    };

    engine::Ref<PopUpRender> OpenOneOf(const engine::Ref<PopUpRender>& prefab, const std::string& title);
    engine::Ref<PopUpRender> Open(const engine::Ref<PopUpRender>& prefab, const std::string& title);
    void DestroyPopups();

    inline static engine::Ref<PopUpManager> _instance;

    engine::Ref<PopUpRender> _popupPrefab;
    engine::Ref<PopUpRender> _legalCreditsPrefab;
    std::vector<Shown> _popUpInstances;
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace mimsy
