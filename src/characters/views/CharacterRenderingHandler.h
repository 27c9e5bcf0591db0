#pragma once

#include "houses/views/ViewRenderingHandler.h"

namespace mimsy {

/// A character sorts and lights up like any other view.
class CharacterRenderingHandler : public ViewRenderingHandler {};

}  // namespace mimsy
