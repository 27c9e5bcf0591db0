/*
 * Gives the button view variants their text and picture setters. Each variant extends the schema
 * of its base and hands the new value straight to a component that its schema requires, which is
 * why the setters do not test for null.
 */
#include "WickFramework/ui/ButtonViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(ButtonViewWithText);
ENGINE_REGISTER(ButtonViewWithSprite);
ENGINE_REGISTER(ButtonViewFullCustomizable);

void ButtonViewWithText::Describe(Schema<ButtonViewWithText>& schema) {
    schema.Extends<ButtonView>().Required("_text", &ButtonViewWithText::_text);
}

void ButtonViewWithText::SetText(const std::string& value) { _text->SetText(value); }

void ButtonViewWithSprite::Describe(Schema<ButtonViewWithSprite>& schema) {
    schema.Extends<ButtonView>().Required("_artwork", &ButtonViewWithSprite::_artwork);
}

void ButtonViewWithSprite::SetSprite(Ref<Sprite> sprite) { _artwork->SetSprite(sprite); }

void ButtonViewFullCustomizable::Describe(Schema<ButtonViewFullCustomizable>& schema) {
    // Builds on the sprite variant, so content must name `_artwork` as well as `_text`, and
    // SetSprite is inherited as it stands.
    schema.Extends<ButtonViewWithSprite>().Required("_text", &ButtonViewFullCustomizable::_text);
}

void ButtonViewFullCustomizable::SetText(const std::string& value) { _text->SetText(value); }

}  // namespace wick
