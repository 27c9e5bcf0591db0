#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Text;

/// One line that the keyboard types into, from a click on it until Return, Escape or a touch elsewhere.
class TextInput : public Control, public ClickHandler {
public:
    static void Describe(Schema<TextInput>& schema);

    const std::string& GetText() const { return _text; }
    /// Raises `onValueChanged` if that is a change.
    void SetText(std::string text);
    bool IsFocused() const { return _isFocused; }
    void Focus();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<std::string> onValueChanged;
    BoundEvent<std::string> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    std::string WithTyping() const;
    void ShowText();

    std::string _text;
    Ref<Text> _label;
    Ref<Object> _placeholder;
    /// In characters; 0 for no limit.
    int _maxLength = 0;
    bool _digitsOnly = false;
    bool _isFocused = false;
};

}  // namespace engine
