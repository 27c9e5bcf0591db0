#pragma once

#include "minigames/connections/ConnectionsItem.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace mimsy {

/// A thing's card: the picture of something that belongs to one of the friends.
class ConnectionsItemRight : public ConnectionsItem {
public:
    static void Describe(engine::Schema<ConnectionsItemRight>& schema);

    void ChangeImage(engine::Ref<engine::Sprite> sprite);
    engine::Ref<engine::Image> Picture() const { return _image; }

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace mimsy
