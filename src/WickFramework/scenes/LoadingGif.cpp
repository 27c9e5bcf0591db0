/*
 * Adds up frame time and, once it exceeds one step, turns the object by that step, at most once
 * per frame.
 */
#include "WickFramework/scenes/LoadingGif.h"

#include "engine/core/Time.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(LoadingGif);

void LoadingGif::Describe(Schema<LoadingGif>& schema) {
    schema.Extends<Component>().Field("angle", &LoadingGif::angle).Field("time", &LoadingGif::time);
}

void LoadingGif::OnUpdate() {
    if (t > time) {
        // Subtracting instead of zeroing carries the surplus into the next step.
        t -= time;
        GetObject().SetLocalRotation(GetObject().LocalRotation() * FromAngle(-angle));
    }
    t += Time::Delta();
}

}  // namespace wick
