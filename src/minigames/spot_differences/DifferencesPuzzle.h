#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace mimsy {

class DifferencesControl;
class DifferencesPair;

/// The root of a puzzle's template: two pictures, and the pairs of marks where they differ.
class DifferencesPuzzle : public engine::Component {
public:
    static void Describe(engine::Schema<DifferencesPuzzle>& schema);

    void Initialize(engine::Ref<DifferencesControl> control) { _control = control; }
    void OnDifferenceFound(engine::Vec2 dif1position, engine::Vec2 dif2position) const;

    /// In the order in which the hint points them out.
    const std::vector<engine::Ref<DifferencesPair>>& Differences() const { return _differences; }
    engine::Ref<DifferencesControl> Control() const { return _control; }

protected:
    /// The tutorial hand and the end of the game both need a difference to find.
    void OnValidate() override;

private:
    std::vector<engine::Ref<DifferencesPair>> _differences;
    engine::Ref<DifferencesControl> _control;
};

}  // namespace mimsy
