/*
 * Plays an optional effect as a child of the item and keeps one copy at most: a start destroys the
 * last copy and makes a new one, while a stop merely switches it off.
 */
#include "houses/views/ItemRenderingHandler.h"

#include "engine/scene/Instantiate.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ItemRenderingHandler);

void ItemRenderingHandler::Describe(Schema<ItemRenderingHandler>& schema) {
    schema.Extends<ViewRenderingHandler>().Field("MergeResult_FX", &ItemRenderingHandler::_mergeResultFX);
}

void ItemRenderingHandler::StartMergeParticles() {
    if (!_mergeResultFX) return;
    Destroy(_fx);
    _fx = Instantiate(_mergeResultFX, {.parent = &GetObject(), .position = GetObject().Position()});
    _fx->SetLocalAngle(0);
}

void ItemRenderingHandler::StopParticles() {
    if (_fx) _fx->SetActive(false);
}

}  // namespace mimsy
