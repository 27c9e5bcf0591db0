/*
 * Puts the English entry of a translation list into the Text on the same object, either a frame
 * after creation or at once through UpdateText. Both ways end in ShowEnglish, and `_marked` keeps
 * the delayed one from being scheduled after an explicit call.
 */
#include "app/promotion/AutotranslatedLegacyText.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(AutotranslatedLegacyText);

void AutotranslatedLegacyText::Translation::Describe(Schema<Translation>& schema) {
    schema.Required("Language", &Translation::Language).Field("Text", &Translation::Text);
}

void AutotranslatedLegacyText::Describe(Schema<AutotranslatedLegacyText>& schema) {
    schema.Extends<Component>()
        .Field("translations", &AutotranslatedLegacyText::_translations)
        .Operation("UpdateText", &AutotranslatedLegacyText::UpdateText);
}

void AutotranslatedLegacyText::OnCreate() {
    if (!_marked) After(*this, NextFrame(), [this] { ShowEnglish(); });
}

void AutotranslatedLegacyText::UpdateText() {
    _marked = true;
    StopRoutines();
    ShowEnglish();
}

void AutotranslatedLegacyText::ShowEnglish() {
    const auto english = std::ranges::find(_translations, "en", &Translation::Language);
    // Without an English entry the text keeps what it had.
    if (english != _translations.end()) GetComponent<Text>()->SetText(english->Text);
}

}  // namespace mimsy
