#include "engine/scene/Component.h"

namespace mimsy {

/// Marks the big kitchen sink. It has no behaviour of its own.
class BigKitchenSinkSkeletonAnimation : public engine::Component {};

ENGINE_REGISTER(BigKitchenSinkSkeletonAnimation);

}  // namespace mimsy
