/*
 * Runs two spouts that differ only in colour, outlet and skeleton track. The generate operations
 * pass a colour and an outlet to the GlassFullGenerator found on the same object, while the serve
 * operations play an animation and pass the colour on to FillGlassOn. The skeleton and the
 * generator are looked up in OnCreate, so the operations depend on it having run.
 */
#include "items/drinks/SmoothiesMachine.h"

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "items/common/FindOwn.h"
#include "items/drinks/GlassFilling.h"
#include "items/generators/GlassFullGenerator.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SmoothiesMachine);

void SmoothiesMachine::Describe(Schema<SmoothiesMachine>& schema) {
    schema.Extends<Component>()
        .Field("_serveOrangeAnimation", &SmoothiesMachine::_serveOrangeAnimation)
        .Field("_stopServeOrangeAnimation", &SmoothiesMachine::_stopServeOrangeAnimation)
        .Field("_servePurpleAnimation", &SmoothiesMachine::_servePurpleAnimation)
        .Field("_stopServePurpleAnimation", &SmoothiesMachine::_stopServePurpleAnimation)
        .Field("_orangeColor", &SmoothiesMachine::_orangeColor)
        .Field("_purpleColor", &SmoothiesMachine::_purpleColor)
        .Field("_orangeOutlet", &SmoothiesMachine::_orangeOutlet)
        .Field("_purpleOutlet", &SmoothiesMachine::_purpleOutlet)
        .Operation("GenerateOrange", &SmoothiesMachine::GenerateOrange)
        .Operation("GeneratePurple", &SmoothiesMachine::GeneratePurple)
        .Operation("ServeOrange", &SmoothiesMachine::ServeOrange)
        .Operation("ServePurple", &SmoothiesMachine::ServePurple)
        .Operation("StopServingOrange", &SmoothiesMachine::StopServingOrange)
        .Operation("StopServingPurple", &SmoothiesMachine::StopServingPurple);
}

void SmoothiesMachine::OnCreate() {
    _skeleton = FindOwn<Skeleton>(GetObject());
    _glassFullGenerator = GetComponent<GlassFullGenerator>();
}

void SmoothiesMachine::GenerateOrange() { Generate(_orangeColor, _orangeOutlet); }

void SmoothiesMachine::GeneratePurple() { Generate(_purpleColor, _purpleOutlet); }

// Both generate operations end here, so the colour and the outlet must come from the same spout.
// Without a generator the press logs an error and makes no glass.
void SmoothiesMachine::Generate(Color colour, Vec2 outlet) const {
    if (!_glassFullGenerator) return Log::Error("Please add a GlassFullGenerator on this object");
    _glassFullGenerator->GenerateAndFill(colour, outlet);
}

void SmoothiesMachine::ServeOrange(Ref<Object> brodcasterObject) {
    _skeleton->Play(kOrangeTrack, _serveOrangeAnimation, true);
    // The broadcaster is used for this call only and is not kept, which is why the stop operations
    // need no argument.
    FillGlassOn(brodcasterObject, _orangeColor);
}

void SmoothiesMachine::ServePurple(Ref<Object> brodcasterObject) {
    _skeleton->Play(kPurpleTrack, _servePurpleAnimation, true);
    FillGlassOn(brodcasterObject, _purpleColor);
}

// It plays on the track that ServeOrange used, so it replaces the serving animation there and
// leaves the purple track alone. Only the skeleton is touched; the glass is not.
void SmoothiesMachine::StopServingOrange() { _skeleton->Play(kOrangeTrack, _stopServeOrangeAnimation, true); }

void SmoothiesMachine::StopServingPurple() { _skeleton->Play(kPurpleTrack, _stopServePurpleAnimation, true); }

}  // namespace mimsy
