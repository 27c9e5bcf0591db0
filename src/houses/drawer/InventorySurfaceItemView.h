#pragma once

#include "app/widgets/ButtonRender.h"

namespace mimsy {

class RoomSurfaceModelData;

/// A plain button for a wallpaper or a floor, for lists that need no pulling.
class InventorySurfaceItemView : public ButtonRender {
public:
    static void Describe(engine::Schema<InventorySurfaceItemView>& schema);

    void Initialize(const RoomSurfaceModelData& surfaceData, bool isNew, const Entity& owner,
                    std::function<void()> onClickSurface);
    /// Shows or hides the mark of a new entry.
    void DotFX(bool show) { _dotGameObject->SetActive(show); }
    void OnClick() {}

private:
    engine::Ref<engine::Object> _dotGameObject;
};

}  // namespace mimsy
