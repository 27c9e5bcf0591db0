#pragma once

#include "WickFramework/ui/PopupDataModel.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace mimsy {

class ButtonRender;

/// One popup of the PopUpManager: a panel over a darkened background, a tap on which closes it. Callbacks may be empty,
/// and are dropped with the `owner` that is named beside them.
class PopUpRender : public engine::Component {
public:
    using Callback = std::function<void()>;
    using Buttons = std::vector<wick::PopupButtonData>;

    static void Describe(engine::Schema<PopUpRender>& schema);

    /// Replaces its texts and buttons, and shows it.
    PopUpRender& Initialize(const Entity& owner, const std::string& title, const std::string& message,
                            const Buttons& buttons);
    /// Adds to the buttons that it has. Throws `std::out_of_range` for a type without a template.
    PopUpRender& RenderButtons(const Entity& owner, const Buttons& buttons);
    /// Starts the show over, after this many seconds.
    PopUpRender& SetShowDelay(float delay);
    /// Runs when the player closes it, by whatever way, but not when a scene change takes it.
    PopUpRender& SetOnCloseAction(const Entity& owner, Callback callback);

    void ShowAnimation(Callback onComplete = {});
    void CloseAnimation(Callback onComplete);
    void OnClose();
    /// From the player's answer until it is gone.
    bool IsClosing() const { return _isClosing; }

private:
    void AddButton(const Entity& owner, const wick::PopupButtonData& data);

    engine::Ref<engine::Object> _popupRoot;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Object> _buttonTransform;
    engine::Ref<engine::Button> _inputBlockerButton;
    engine::Ref<engine::Image> _bgImage;
    engine::OrderedMap<wick::PopupButtonType, engine::Ref<ButtonRender>> _buttonPrefabs;
    float _animationDuration = 0.5f;
    float _showDelay = 0;

    engine::Event<> _onCloseCallback;
    engine::Vec3 _initialScale;
    engine::Color _initialBgColor = engine::Color::Clear();
    engine::Tween _bgTween;
    engine::Tween _popupTween;
    bool _isClosing = false;
};

}  // namespace mimsy
