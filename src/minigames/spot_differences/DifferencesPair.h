#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace mimsy {

class Difference;
class DifferencesPuzzle;

/// One thing that differs between the two pictures: a mark on each. Tapping either finds both.
class DifferencesPair : public engine::Component {
public:
    static void Describe(engine::Schema<DifferencesPair>& schema);

    /// Rings both places and tells the game. A pair that is found already takes no second find: a second finger that
    /// was down on the other mark would otherwise count it twice.
    void OnTapDifference();
    /// Lights both rings for a second, with a twinkle. Nothing while they are lit already. A hinted pair can still be
    /// tapped, and then stays lit.
    void ShowAsHint();

    engine::Vec2 GetLeftDifferencePosition() const;
    engine::Vec2 GetRightDifferencePosition() const;
    Difference& Left() const { return *_leftDifference; }
    Difference& Right() const { return *_rightDifference; }
    bool Found() const { return _found; }
    bool IsShowingHint() const { return _showingHint; }

protected:
    void OnValidate() override;
    void OnDestroy() override;

private:
    engine::Routine ShowAsHintRoutine();

    engine::Ref<DifferencesPuzzle> _puzzle;
    engine::Ref<Difference> _leftDifference;
    engine::Ref<Difference> _rightDifference;
    engine::Ref<engine::AudioClip> _SFXHint;
    engine::RoutineSlot _hintRoutine;
    /// While the hint shows. Empty while the effects are muted.
    engine::Ref<engine::AudioSource> _twinkle;
    bool _showingHint = false;
    bool _found = false;
};

}  // namespace mimsy
