/*
 * Keeps a friend's tile in step with whether it is chosen: its scale, the ring around it and the
 * animation its friend plays. SelectFeedback either sets the final look at once or starts
 * routines, one for the scale and one that turns the ring on a frame later. Each routine has a
 * slot of its own, so a new choice can replace or stop the one before. The ring takes the first of
 * the selected colours; without colours there is no ring.
 */
#include "minigames/selector/GaneSelectorCharacterUnitRender.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "app/cast/CharacterSO.h"
#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/Rig.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(GaneSelectorCharacterUnitRender);

namespace {
/// Depth stays 1, so that nothing flattens what the tile holds.
Vec3 UniformScale(float scale) { return {scale, scale, 1}; }
}  // namespace

void GaneSelectorCharacterUnitRender::Describe(Schema<GaneSelectorCharacterUnitRender>& schema) {
    using Self = GaneSelectorCharacterUnitRender;
    schema.Extends<ButtonRender>()
        .Required("bgImage", &Self::_bgImage)
        .Required("selectedImage", &Self::_selectedImage)
        .Required("characterSkeleton", &Self::_characterSkeleton)
        .Required("selectedAnimation", &Self::_selectedAnimation)
        .Required("idleAnimation", &Self::_idleAnimation)
        .Field("SELECT_DURATION", &Self::_selectDuration)
        .Field("normalWidth", &Self::_normalWidth)
        .Field("selectedWidth", &Self::_selectedWidth)
        .Field("selectedColors", &Self::_selectedColors);
}

void GaneSelectorCharacterUnitRender::OnValidate() {
    ButtonRender::OnValidate();
    _characterSkeleton->Rig()->CheckAnimation(_selectedAnimation);
    _characterSkeleton->Rig()->CheckAnimation(_idleAnimation);
}

void GaneSelectorCharacterUnitRender::OnStart() { _characterSkeleton->Play(0, _idleAnimation, true); }

GaneSelectorCharacterUnitRender& GaneSelectorCharacterUnitRender::Initialize(const CharacterSO& data,
                                                                             const Entity& owner,
                                                                             std::function<void()> onClickAction) {
    AssignMethodToButton(owner, std::move(onClickAction));
    _bgImage->SetTint(data.colorRepresentation);
    // The rig goes in before the skin, because HasSkin has to answer for the new friend. A rig
    // without a "Full" skin falls back to "default".
    _characterSkeleton->SetRig(data.skeletonAsset);
    _characterSkeleton->SetSkin(_characterSkeleton->HasSkin("Full") ? "Full" : "default");
    return *this;
}

void GaneSelectorCharacterUnitRender::SelectFeedback(bool isSelected, bool animate) {
    // Stopped whichever way the call goes: a ring still waiting for its frame would otherwise
    // light up after the tile had been let go.
    _outlineRoutine.Stop();
    _isSelected = isSelected;
    if (animate) {
        _characterSkeleton->Play(0, _selectedAnimation);
        _characterSkeleton->Queue(0, _idleAnimation, true);
        if (isSelected) {
            if (!_selectedColors.empty()) _outlineRoutine.Restart(*this, SelectedOutlineAnimation());
            _scaleRoutine.Restart(*this, SelectAnimation(_normalWidth, _selectedWidth));
        } else {
            ShowOutline(false);
            _scaleRoutine.Restart(*this, SelectAnimation(_selectedWidth, _normalWidth));
        }
        return;
    }
    // A scale routine still running would overwrite the size set here on its next step.
    _scaleRoutine.Stop();
    ShowOutline(isSelected && !_selectedColors.empty());
    GetObject().SetLocalScale(UniformScale(isSelected ? _selectedWidth : _normalWidth));
}

void GaneSelectorCharacterUnitRender::SetColor(Color color) { _bgImage->SetTint(color); }

// Blends in a straight line between the two scales: from 250 to 275, a t of 0.5 gives 262.5.
Routine GaneSelectorCharacterUnitRender::SelectAnimation(float valueA, float valueB) {
    co_await wick::CoroutineUtils::Timer(_selectDuration, [this, valueA, valueB](float t) {
        GetObject().SetLocalScale(UniformScale(valueA + (valueB - valueA) * t));
    });
}

Routine GaneSelectorCharacterUnitRender::SelectedOutlineAnimation() {
    co_await NextFrame();
    ShowOutline(true);
}

// Showing the ring reads the first colour, so SelectFeedback asks for it only when the list is not
// empty.
void GaneSelectorCharacterUnitRender::ShowOutline(bool shown) {
    if (shown) _selectedImage->SetTint(_selectedColors.front());
    _selectedImage->GetObject().SetActive(shown);
}

}  // namespace mimsy
