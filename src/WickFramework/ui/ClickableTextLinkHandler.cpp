/*
 * Turns a tap on a text into an event that carries the id of the link under the pointer. A tap
 * beside the links raises nothing.
 */
#include "WickFramework/ui/ClickableTextLinkHandler.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(ClickableTextLinkHandler);

void ClickableTextLinkHandler::Describe(Schema<ClickableTextLinkHandler>& schema) {
    schema.Field("richTextLabel", &ClickableTextLinkHandler::_richTextLabel);
}

void ClickableTextLinkHandler::OnPointerClick(const PointerEvent& eventData) {
    // The schema does not require the label, so it may be unset.
    if (!_richTextLabel) return;
    const std::optional<std::string> id = _richTextLabel->LinkAt(eventData.position);
    if (!id) return;
    Log::Info("Clicked linkID: {}", *id);
    OnLinkClicked.Raise(*id);
}

}  // namespace wick
