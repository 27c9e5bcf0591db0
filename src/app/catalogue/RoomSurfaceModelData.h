#pragma once

#include <string>

#include "app/catalogue/AssetPack.h"
#include "app/catalogue/ItemPlacementZoneType.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetLink.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace mimsy {

/// A wallpaper or a floor. With the label "Wall Floor" it is in the catalogue.
class RoomSurfaceModelData : public engine::Asset {
public:
    static void Describe(engine::Schema<RoomSurfaceModelData>& schema);

    /// It is in players' saves, so it must never change.
    const std::string& ID() const { return _id; }
    /// The surface's own name; `Asset::Name` gives the asset's.
    const std::string& Name() const { return _name; }
    engine::Ref<engine::Sprite> Icon() const { return _icon; }
    ItemPlacementZoneType Type() const { return _type; }
    const engine::AssetLink<engine::Material>& MainMaterial() const { return _mainMaterial; }
    /// For a room's side walls. A wallpaper without one draws nothing.
    const engine::AssetLink<engine::Material>& SecondaryMaterial() const { return _secondaryMaterial; }
    engine::Ref<engine::Material> EditorPreviewMaterial() const { return _editorPreviewMaterial; }
    /// How often the picture repeats across and up a surface.
    engine::Vec2 Tiling() const { return _tiling; }

    AssetPack preferedAssetPack = AssetPack::COMMON;

private:
    std::string _id;
    std::string _name;
    engine::Ref<engine::Sprite> _icon;
    ItemPlacementZoneType _type = ItemPlacementZoneType::Floor;
    engine::AssetLink<engine::Material> _mainMaterial;
    engine::AssetLink<engine::Material> _secondaryMaterial;
    engine::Ref<engine::Material> _editorPreviewMaterial;
    engine::Vec2 _tiling{1, 1};
};

}  // namespace mimsy
