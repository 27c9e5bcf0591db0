#pragma once

namespace mimsy {

/// What the cross-promotion banner stands in for.
enum class CrossPromoGoal { None, Interstitial, Rewarded };

}  // namespace mimsy
