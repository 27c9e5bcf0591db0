/*
 * Sets up a surface's button with its icon, new mark and click action, and lets it grow into view.
 */
#include "houses/drawer/InventorySurfaceItemView.h"

#include "app/catalogue/RoomSurfaceModelData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.2f;

}  // namespace

ENGINE_REGISTER(InventorySurfaceItemView);

void InventorySurfaceItemView::Describe(Schema<InventorySurfaceItemView>& schema) {
    schema.Extends<ButtonRender>().Required("dotGameObject", &InventorySurfaceItemView::_dotGameObject);
}

void InventorySurfaceItemView::Initialize(const RoomSurfaceModelData& surfaceData, bool isNew, const Entity& owner,
                                          std::function<void()> onClickSurface) {
    AssignMethodToButton(owner, std::move(onClickSurface));
    ChangeSprite(surfaceData.Icon()).Artwork()->SetTint(Color::White());
    DotFX(isNew);
    // From() makes the given 0 the start, so the tile grows to the scale it has now; OutBack
    // carries it slightly past that before it settles.
    tween::Scale(*this, GetObject(), 0.0f, kGrowSeconds).From().Ease(Ease::OutBack);
}

}  // namespace mimsy
