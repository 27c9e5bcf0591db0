#pragma once

#include <optional>

#include "WickFramework/characters/InGameCharacterBase.h"
#include "WickFramework/screen/Anchors.h"
#include "engine/physics/Listeners.h"

namespace engine {
class Skeleton;
}

namespace wick {

/// An in-game character in the world, touched through a box collider on its object. An offscreen one hides and shows
/// itself at places that are measured from an edge of the view.
class InGameCharacter : public InGameCharacterBase, public engine::PressListener {
public:
    static void Describe(engine::Schema<InGameCharacter>& schema);

    engine::Ref<engine::Skeleton> GetSkeletonComponent() const;

    void Reset() override;
    /// Does nothing without a main camera.
    void RedefinePositionsByAnchors();
    /// Both count from the anchor. It then goes to its hiding place.
    void ChangeHideAndShowPos(std::optional<engine::Vec2> hide = {}, std::optional<engine::Vec2> show = {});
    /// Fits the touch area to the present pose.
    void ResizeCollider();

    void OnColliderClick() override { OnTouch(); }

protected:
    engine::Ref<engine::Puppet> Puppet() const override;
    engine::Routine ShowAnimation() override { return SlideTo(_showPosition); }
    engine::Routine HideAnimation() override { return SlideTo(_hidePosition); }

private:
    engine::Routine SlideTo(engine::Vec2 position);

    engine::Ref<engine::Skeleton> _skeleton;
    AnchorX _anchorX = AnchorX::Left;
    AnchorY _anchorY = AnchorY::Bottom;
    engine::Vec2 _hidePositionOriginal{-10, -13};
    engine::Vec2 _showPositionOriginal{-4.4f, -1.3f};
    /// The seconds that a slide takes.
    float _animationSpeed = 0.2f;

    engine::Vec2 _hidePosition;
    engine::Vec2 _showPosition;
};

}  // namespace wick
