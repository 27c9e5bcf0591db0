#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// A poster's picture and the stickers on it, any of which the crane may have to bring back.
class PosterMakerPoster : public engine::Component {
public:
    static void Describe(engine::Schema<PosterMakerPoster>& schema);

    const std::vector<engine::Ref<engine::SpriteRenderer>>& Stickers() const { return _stickers; }

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _stickers;
};

}  // namespace mimsy
