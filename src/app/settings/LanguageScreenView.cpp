/*
 * Shows which language is chosen by moving a single tick object between the flag buttons.
 */
#include "app/settings/LanguageScreenView.h"

#include <algorithm>

#include "app/widgets/ButtonRender.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(LanguageScreenView);

void LanguageScreenView::LanguageItem::Describe(Schema<LanguageItem>& schema) {
    schema.Field("Code", &LanguageItem::Code).Field("Button", &LanguageItem::Button);
}

void LanguageScreenView::Describe(Schema<LanguageScreenView>& schema) {
    schema.Field("_items", &LanguageScreenView::_items).Field("_tick", &LanguageScreenView::_tick);
}

void LanguageScreenView::MarkCurrent(const std::string& code) {
    const auto current = std::ranges::find(_items, code, &LanguageItem::Code);
    // With an unknown code, or a flag without a button, the tick stays where it was.
    if (!_tick || current == _items.end() || !current->Button) return;

    // Keeping the local pose gives the tick the same offset on whichever button becomes its
    // parent.
    _tick->SetParent(&current->Button->GetObject(), Keep::LocalPose);
    _tick->SetActive(true);
}

}  // namespace mimsy
