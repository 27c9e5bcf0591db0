#pragma once

#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace mimsy {

/// One painted place to play in: its backdrop, the things that Hopsy may hide behind there and the spots where they
/// may stand. A tap on the scenery, away from every place, still answers with a soft sound of the place.
class HideAndSeekPicture : public engine::Component, public engine::PressListener {
public:
    static void Describe(engine::Schema<HideAndSeekPicture>& schema);

    const std::vector<engine::Ref<engine::Sprite>>& HiddingPlacesSprites() const { return _hiddingPlacesSprites; }
    const std::vector<engine::Ref<engine::Object>>& HiddingPlacesPositions() const { return _hiddingPlacesPositions; }

protected:
    /// A round asks for up to as many places as there are pictures; each needs a spot of its own.
    void OnValidate() override;
    void OnColliderClick() override;

private:
    std::vector<engine::Ref<engine::Sprite>> _hiddingPlacesSprites;
    std::vector<engine::Ref<engine::Object>> _hiddingPlacesPositions;
    engine::Ref<engine::AudioClip> _SFXTap;
};

}  // namespace mimsy
