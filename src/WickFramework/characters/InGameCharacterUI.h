#pragma once

#include "WickFramework/characters/InGameCharacterBase.h"

namespace engine {
class Button;
class CanvasSkeleton;
class Element;
}  // namespace engine

namespace wick {

/// An in-game character on a canvas, touched through a button. An offscreen one slides between two marker elements.
class InGameCharacterUI : public InGameCharacterBase {
public:
    static void Describe(engine::Schema<InGameCharacterUI>& schema);

    engine::Ref<engine::CanvasSkeleton> GetSkeletonComponent() const;

    void Reset() override;
    /// Takes the button over from whatever code listened to it.
    void BindButton();

protected:
    engine::Ref<engine::Puppet> Puppet() const override;
    engine::Routine ShowAnimation() override { return SlideTo(_inScreenRectTransform); }
    engine::Routine HideAnimation() override { return SlideTo(_offScreenRectTransform); }

    void OnValidate() override;
    void OnCreate() override;

private:
    engine::Routine SlideTo(engine::Ref<engine::Element> marker);

    engine::Ref<engine::CanvasSkeleton> _skeleton;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Element> _offScreenRectTransform;
    engine::Ref<engine::Element> _inScreenRectTransform;
    /// The seconds that a slide takes.
    float _animationSpeed = 0.2f;
};

}  // namespace wick
