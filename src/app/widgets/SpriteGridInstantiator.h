#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Element;
class Image;
class Sprite;
}  // namespace engine

namespace mimsy {

/// Lays sprites out at their own sizes in rows, from the top left of a container, and makes that as high as they are.
class SpriteGridInstantiator : public engine::Component {
public:
    struct SpriteData {
        static void Describe(engine::Schema<SpriteData>& schema);

        engine::Ref<engine::Sprite> sprite;
        float scale = 1;
    };

    static void Describe(engine::Schema<SpriteGridInstantiator>& schema);

    /// Replaces the images that it made before.
    void BuildGrid();

protected:
    void OnStart() override { BuildGrid(); }

private:
    void AddImage(std::size_t index, engine::Vec2 corner, engine::Vec2 size);

    std::vector<SpriteData> _sprites;
    engine::Ref<engine::Element> _container;
    engine::Vec2 _margin{10, 10};
    float _maxWidth = 500;
    engine::Ref<engine::Image> _imagePrefab;
    std::vector<engine::Ref<engine::Object>> _instantiatedImages;
};

}  // namespace mimsy
