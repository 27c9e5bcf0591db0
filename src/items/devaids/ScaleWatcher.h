#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// For authors hunting an object that shrinks away: logs every change of its own scale, and a scale that has
/// collapsed to nothing as an error with the calls that led to it. Nothing in play carries one.
class ScaleWatcher : public engine::Component {
public:
    static void Describe(engine::Schema<ScaleWatcher>& schema);

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    engine::Vec3 _lastScale{1, 1, 1};
};

}  // namespace mimsy
