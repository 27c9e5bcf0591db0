#pragma once

#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

/// Adds the sparkles round an item that has just appeared.
class ItemRenderingHandler : public ViewRenderingHandler {
public:
    static void Describe(engine::Schema<ItemRenderingHandler>& schema);

    void StartMergeParticles();
    void StopParticles();

private:
    engine::Ref<engine::Object> _mergeResultFX;
    engine::Ref<engine::Object> _fx;
};

}  // namespace mimsy
