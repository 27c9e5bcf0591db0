#pragma once

#include "WickFramework/animation/TapAnimation.h"
#include "engine/scene/Component.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace wick {

/// A popup made of sprites, which springs up over a dimming overlay. Open it through the PopupManager, and put its
/// buttons on the layer "UI", or a second popup leaves them off until all are closed.
class PopupController : public engine::Component {
public:
    static void Describe(engine::Schema<PopupController>& schema);

    void ShowAnimated();
    /// Ignored while it is on its way out.
    virtual void HideAnimated();
    virtual void Show() { GetObject().SetActive(true); }

    bool IsFullOpened() const { return _isFullopened; }
    /// From the start of its closing until it is opened again.
    bool IsBeingClosed() const { return _isBeingClosed; }
    engine::Ref<engine::Object> GetContent() const { return _content; }

    void SetOrder(int orderN);
    void SetButtonsEnabled(bool enabled);

    /// Closing switches it off instead of destroying it.
    bool IsReusable = false;
    /// With IsReusable: one copy serves every opening.
    bool IsMultiPopup = false;
    /// When it starts to close.
    engine::Event<PopupController&> OnClosePopup;

protected:
    virtual void PrepareAnimation();
    virtual engine::Routine InAnimation();
    virtual engine::Routine OutAnimation();
    virtual void OnClose() { OnClosePopup.Raise(*this); }

private:
    void StopAnimations();

    engine::Ref<engine::SpriteRenderer> _overlayBackground;
    engine::Ref<engine::Object> _content;
    engine::Ref<engine::SortingGroup> _sortingGroup;

    bool _isFullopened = false;
    bool _isBeingClosed = false;
    engine::RoutineSlot _inOrOut;
    TapAnimation _dimming;
    TapAnimation _scaling;
};

/// A popup that shows what its template holds.
class GenericPopup : public PopupController {
public:
    /// Code cannot fill one in: this throws `std::logic_error`.
    [[noreturn]] void Setup();
};

}  // namespace wick
