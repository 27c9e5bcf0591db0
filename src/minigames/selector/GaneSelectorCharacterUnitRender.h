#pragma once

#include "app/widgets/ButtonRender.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasSkeleton;
}

namespace mimsy {

class CharacterSO;

/// A friend's tile in the game selector. The scene binds its press to the selector with its character. A chosen tile
/// is larger and ringed, and its friend cheers.
class GaneSelectorCharacterUnitRender : public ButtonRender {
public:
    static void Describe(engine::Schema<GaneSelectorCharacterUnitRender>& schema);

    /// For a tile made from code: the scene's tiles come dressed.
    GaneSelectorCharacterUnitRender& Initialize(const CharacterSO& data, const engine::Entity& owner,
                                                std::function<void()> onClickAction);
    void SelectFeedback(bool isSelected, bool animate);
    void SetColor(engine::Color color);

    bool IsSelected() const { return _isSelected; }

protected:
    void OnValidate() override;
    void OnStart() override;

private:
    /// Its scale from one value to the other over `SELECT_DURATION`.
    engine::Routine SelectAnimation(float valueA, float valueB);
    /// Rings the tile a frame after it is chosen, once it has begun to grow.
    engine::Routine SelectedOutlineAnimation();
    void ShowOutline(bool shown);

    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Image> _selectedImage;
    engine::Ref<engine::CanvasSkeleton> _characterSkeleton;
    std::string _selectedAnimation;
    std::string _idleAnimation;
    float _selectDuration = 0.25f;
    /// The tile's scale at rest and chosen.
    float _normalWidth = 250;
    float _selectedWidth = 275;
    std::vector<engine::Color> _selectedColors;
    engine::RoutineSlot _outlineRoutine;
    engine::RoutineSlot _scaleRoutine;
    bool _isSelected = false;
};

}  // namespace mimsy
