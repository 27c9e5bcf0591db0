/*
 * Edits one string from the keyboard while the control has focus. A click or Focus turns focus on,
 * and from then on OnUpdate builds the next text from the typed input, hands it to SetText and
 * redraws the label. SetText raises `onValueChanged` for a real change only. EndEdit closes the
 * edit and raises `onEndEdit`, whereas being disabled drops the focus without that event. ShowText
 * draws the stored string, and the caret that it adds never becomes part of `_text`.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// One full blink: the caret shows for the first 0.5 s and is hidden for the other 0.5 s.
constexpr float kBlinkSeconds = 1;

}  // namespace

ENGINE_REGISTER(TextInput);

void TextInput::Describe(Schema<TextInput>& schema) {
    schema.Extends<Control>()
        .Field("text", &TextInput::_text)
        .Required("label", &TextInput::_label)
        .Field("placeholder", &TextInput::_placeholder)
        .Field("maxLength", &TextInput::_maxLength)
        .Field("digitsOnly", &TextInput::_digitsOnly)
        .Field("onValueChanged", &TextInput::onValueChanged)
        .Field("onEndEdit", &TextInput::onEndEdit);
}

void TextInput::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    ShowText();
    onValueChanged.Raise(_text);
}

void TextInput::Focus() {
    _isFocused = IsUsable();
    ShowText();
}

void TextInput::EndEdit() {
    // Clearing the flag first takes the caret out of the redraw, and makes a second call, even
    // from an `onEndEdit` handler, do nothing.
    if (!std::exchange(_isFocused, false)) return;
    ShowText();
    onEndEdit.Raise(_text);
}

void TextInput::OnPointerClick(const PointerEvent& /*event*/) { Focus(); }

void TextInput::OnEnable() {
    Control::OnEnable();
    _label->SetRich(false);
    ShowText();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    _isFocused = false;
}

void TextInput::OnUpdate() {
    if (!_isFocused) return;
    SetText(WithTyping());
    // SetText returns early when nothing was typed, so the caret would stop blinking without this
    // call.
    ShowText();
    const bool touchedElsewhere = Input::PointerPressed() && !IsPressed();
    // This comes after the typing, so characters that arrive in the same frame as Return are
    // already in the text that `onEndEdit` carries.
    if (touchedElsewhere || !IsUsable() || Input::KeyPressed("Return") || Input::KeyPressed("Escape")) EndEdit();
}

std::string TextInput::WithTyping() const {
    std::string text = _text;
    // Backspace goes before the typed characters and so makes room for them: with a limit of 3,
    // "abc" plus Backspace and "d" gives "abd".
    if (Input::KeyPressed("Backspace")) RemoveLastCodePoint(text);
    const std::string& typed = Input::TypedText();
    for (std::size_t offset = 0; offset < typed.size();) {
        const std::size_t start = offset;
        const char32_t character = NextCodePoint(typed, offset);
        const bool isAllowed = _digitsOnly ? character >= U'0' && character <= U'9' : character >= U' ';
        // The limit counts code points, not bytes, and is checked again for each character: "ab"
        // with a limit of 3 and "cd" typed becomes "abc". It holds for typing only, as SetText
        // does not check it.
        const bool hasRoom = _maxLength <= 0 || std::cmp_less(CountCodePoints(text), _maxLength);
        if (isAllowed && hasRoom) text.append(typed, start, offset - start);
    }
    return text;
}

void TextInput::ShowText() {
    // A space stands in for the hidden caret, so that centred text hardly moves.
    const char* caret = Repeat(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2 ? "|" : "\u00A0";
    _label->SetText(_isFocused ? _text + caret : _text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_isFocused);
}

}  // namespace engine
