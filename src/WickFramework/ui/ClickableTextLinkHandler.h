#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Text;
}

namespace wick {

/// Tells which `<link=id>` of a text was tapped. The text needs `takesTouches: true`.
class ClickableTextLinkHandler : public engine::Component, public engine::ClickHandler {
public:
    static void Describe(engine::Schema<ClickableTextLinkHandler>& schema);

    void OnPointerClick(const engine::PointerEvent& eventData) override;

    engine::Event<const std::string&> OnLinkClicked;

private:
    engine::Ref<engine::Text> _richTextLabel;
};

}  // namespace wick
