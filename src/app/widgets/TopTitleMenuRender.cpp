/*
 * Keeps the paired parts of a title alike: one call tints both images, the other writes both
 * texts. The four references are required in content and are used without a null check.
 */
#include "app/widgets/TopTitleMenuRender.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(TopTitleMenuRender);

void TopTitleMenuRender::Describe(Schema<TopTitleMenuRender>& schema) {
    schema.Required("titleColor", &TopTitleMenuRender::_titleColor)
        .Required("textColorFX", &TopTitleMenuRender::_textColorFX)
        .Required("normalTitle", &TopTitleMenuRender::_normalTitle)
        .Required("outlineTitle", &TopTitleMenuRender::_outlineTitle);
}

void TopTitleMenuRender::UpdateColor(Color color) {
    _textColorFX->SetTint(color);
    _titleColor->SetTint(color);
}

void TopTitleMenuRender::UpdateText(const std::string& text) {
    // Both copies need the same string, or the outline would no longer fit the letters.
    _outlineTitle->SetText(text);
    _normalTitle->SetText(text);
}

}  // namespace mimsy
