/*
 * Switches a tab's background and icon between the chosen and unchosen look. `Initialize` must
 * store the category's two pictures before it ends in `Selected(false)`, which reads them.
 */
#include "characters/expressions/ExpressionTabRender.h"

#include "characters/expressions/CharacterMenuSO.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

namespace {
// Alpha of the chosen icon when it stands in for a missing unchosen one.
constexpr float kFadedIcon = 0.5f;
}

ENGINE_REGISTER(ExpressionTabRender);

void ExpressionTabRender::Describe(Schema<ExpressionTabRender>& schema) {
    schema.Extends<ButtonRender>()
        .Required("tabImage", &ExpressionTabRender::_tabImage)
        .Field("selectedTabSprite", &ExpressionTabRender::_selectedTabSprite)
        .Field("nonSelectedTabSprite", &ExpressionTabRender::_nonSelectedTabSprite)
        .Shown("selectedIcon", &ExpressionTabRender::_selectedIcon)
        .Shown("nonSelectedIcon", &ExpressionTabRender::_nonSelectedIcon);
}

ExpressionTabRender& ExpressionTabRender::Initialize(const ExpressionCategory& category,
                                                     std::function<void()> onClick) {
    _selectedIcon = category.categoryImage;
    _nonSelectedIcon = category.categoryImageNonSelected;
    AssignMethodToButton(*this, std::move(onClick));
    return Selected(false);
}

ExpressionTabRender& ExpressionTabRender::Selected(bool selected) {
    _tabImage->SetSprite(selected ? _selectedTabSprite : _nonSelectedTabSprite);
    const Ref<Image> icon = Artwork();
    // A tab without an icon image still changes its background, set above.
    if (!icon) return *this;
    if (selected) {
        icon->SetSprite(_selectedIcon);
        // Undoes the fade that an unchosen tab without an icon of its own leaves behind.
        icon->SetAlpha(1);
    } else if (_nonSelectedIcon) {
        icon->SetSprite(_nonSelectedIcon);
    } else {
        icon->SetSprite(_selectedIcon);
        icon->SetAlpha(kFadedIcon);
    }
    return *this;
}

}  // namespace mimsy
