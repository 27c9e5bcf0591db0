#pragma once

namespace wick {

/// What the effects service needs of a character who follows the game. Without `force`, one who is busy goes on.
class IReactingCharacter {
public:
    virtual ~IReactingCharacter() = default;

    virtual void StartGoodActionAnimation(bool force = false) = 0;
    virtual void StartWinAnimation(bool force = false, bool loop = false) = 0;
    virtual void StartLoseAnimation(bool force = false, bool loop = false) = 0;
};

}  // namespace wick
