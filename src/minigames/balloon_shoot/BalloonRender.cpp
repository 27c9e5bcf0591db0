/*
 * Dresses a balloon and its rope in randomly drawn skins, and later replaces it with a burst of
 * particles. Validation checks the skin lists against each other and against the rig, so that
 * Initialize can index them directly. PopFX ends the object's life, so nothing may use it
 * afterwards.
 */
#include "minigames/balloon_shoot/BalloonRender.h"

#include "engine/core/Random.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Puppet.h"
#include "minigames/balloon_shoot/BalloonSkinHandler.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BalloonRender);

namespace {

// The list must have at least one entry, since the unsigned subtraction would wrap round on an
// empty one.
int AnyButLast(const std::vector<std::string>& skins) { return Random::Index(skins.size() - 1); }

}  // namespace

void BalloonRender::Describe(Schema<BalloonRender>& schema) {
    schema.Extends<Component>()
        .Required("popFX", &BalloonRender::_popFX)
        .Required("explosionTranform", &BalloonRender::_explosionTranform)
        .Required("characterSkinHandler", &BalloonRender::_characterSkinHandler)
        .Required("_normalSkinsBallons", &BalloonRender::_normalSkinsBallons)
        .Required("_badSkinsBallons", &BalloonRender::_badSkinsBallons)
        .Required("_normalRopesBallons", &BalloonRender::_normalRopesBallons)
        .Required("_badRopesBallons", &BalloonRender::_badRopesBallons);
}

void BalloonRender::OnValidate() {
    // Initialize uses one index for both of these lists. The bad lists are indexed separately, so
    // their lengths may differ.
    if (_normalRopesBallons.size() != _normalSkinsBallons.size()) {
        throw ContentError("_normalRopesBallons needs one rope for each of _normalSkinsBallons");
    }
    const Ref<Rig> rig = _characterSkinHandler->GetSkeleton()->Rig();
    for (const Skins* skins : {&_normalSkinsBallons, &_badSkinsBallons, &_normalRopesBallons, &_badRopesBallons}) {
        for (const std::string& skin : *skins) rig->CheckSkin(skin);
    }
}

BalloonRender& BalloonRender::Initialize(BalloonType balloonType) {
    BalloonSkinHandler& skins = *_characterSkinHandler;
    if (balloonType == BalloonType::BOMB) {
        skins.SetSkin(_badSkinsBallons[AnyButLast(_badSkinsBallons)], BalloonSkinHandler::kBalloon);
        skins.SetSkin(_badRopesBallons[AnyButLast(_badRopesBallons)], BalloonSkinHandler::kRope);
    } else {
        // Drawn once, so that look 2 gets balloon 2 and rope 2.
        const int look = AnyButLast(_normalSkinsBallons);
        skins.SetSkin(_normalSkinsBallons[look], BalloonSkinHandler::kBalloon);
        skins.SetSkin(_normalRopesBallons[look], BalloonSkinHandler::kRope);
    }
    return *this;
}

void BalloonRender::PopFX() {
    // The burst is given no parent, so that it isn't destroyed along with this object below.
    const Ref<Particles> burst = Instantiate(_popFX, {.position = _explosionTranform->Position()});
    // Without a parent it inherits no scale, so a balloon shown at half size has to pass its own
    // on.
    burst->GetObject().SetLocalScale(GetObject().WorldScale());
    burst->Play();
    GetObject().Destroy();
}

}  // namespace mimsy
