#pragma once

#include "app/widgets/ButtonRender.h"

namespace mimsy {

struct ExpressionCategory;

/// A tab of the expression menu: the category's icon on a tab, bright and on the sun tab while it is chosen.
class ExpressionTabRender : public ButtonRender {
public:
    static void Describe(engine::Schema<ExpressionTabRender>& schema);

    /// Shows it as not chosen.
    ExpressionTabRender& Initialize(const ExpressionCategory& category, std::function<void()> onClick);
    ExpressionTabRender& Selected(bool selected);

private:
    engine::Ref<engine::Image> _tabImage;
    engine::Ref<engine::Sprite> _selectedTabSprite;
    engine::Ref<engine::Sprite> _nonSelectedTabSprite;
    engine::Ref<engine::Sprite> _selectedIcon;
    engine::Ref<engine::Sprite> _nonSelectedIcon;
};

}  // namespace mimsy
