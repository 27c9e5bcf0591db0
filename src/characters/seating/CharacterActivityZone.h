#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "houses/dropping/CharacterDropStrategy.h"
#include "houses/storage/Surface.h"

namespace engine {
class Rig;
}

namespace mimsy {

class CharacterDropHandler;
class CharacterView;

/// Makes a piece of furniture a seat or a bed. Those who sit on it are its children.
class CharacterActivityZone : public engine::Component, public IActivityZone {
public:
    /// An animation of the cast and its track. The name is empty when there is none.
    struct Cue {
        std::string animation;
        int track = 0;
    };

    static void Describe(engine::Schema<CharacterActivityZone>& schema);

    const Surface* GetClosestSurfaceBelow(engine::Vec3 position, bool byPassClosedSurfaces) const override;
    /// Not where somebody sits already, or the second would sit on the first; a wide sofa takes two side by side.
    bool DoesViewFitOnSurface(engine::Vec3 position, float viewWidth, const Surface& surface) const override;
    bool IsTaken(const Surface& surface, float x, float width) const override;
    /// Where somebody who was let go at `x` comes to sit on that surface.
    float SettledX(float x, const Surface& surface) const;

    const std::vector<SurfaceGroup>& SurfaceGroups() const { return _surfaceGroups; }
    /// Closing a group hides those who sit here. Neither changes an open surface.
    void OpenSurfaceGroupByIndex(int index, bool /*animateChilds*/) { SetGroupOpen(index, true); }
    void CloseSurfaceGroupByIndex(int index, bool /*animateChilds*/) { SetGroupOpen(index, false); }
    static void HideCharacters(const std::vector<engine::Ref<CharacterView>>& characters, bool hide);

    /// Somebody sits down, and gets up.
    void OnInteract() const;
    void OnExit() const;
    void OnExitZone();

    Cue OnDropCharacterAnimation() const { return {_onDropCharacterAnimation, _onDropTrack}; }
    Cue ExpressionFaceOnEnter() const { return {_expressionFaceOnEnter, _expressionEnterTrack}; }
    Cue ExpressionFaceOnExit() const { return {_expressionFaceOnExit, _expressionExitTrack}; }
    bool LoopAnimation() const { return _loopAnimation; }

protected:
    void OnValidate() override;
    void OnStart() override;

private:
    using Events = std::vector<engine::BoundEvent<engine::Ref<engine::Object>>>;

    void OnStoragePress();
    void SetGroupOpen(int index, bool open);
    void ShowSitters(bool show) const;

    std::vector<SurfaceGroup> _surfaceGroups;
    /// How far from the middle of a surface a sitter may stay. With it a seat can catch generously, and still put
    /// the head on the pillow.
    std::optional<float> _slack;
    /// When set, the build checks that this rig has the three animations.
    engine::Ref<engine::Rig> _skeletonData;
    std::string _onDropCharacterAnimation;
    int _onDropTrack = 2;
    std::string _expressionFaceOnEnter;
    int _expressionEnterTrack = 1;
    std::string _expressionFaceOnExit;
    int _expressionExitTrack = 1;
    bool _loopAnimation = false;
    engine::Ref<CharacterDropHandler> _characterDropHandler;
    Events _onActivityInteract;
    Events _onActivityExit;
};

}  // namespace mimsy
