/*
 * A thing's card: it adds one required image to what ConnectionsItem does, and ChangeImage swaps
 * the sprite shown there.
 */
#include "minigames/connections/ConnectionsItemRight.h"

#include "engine/ui/Image.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ConnectionsItemRight);

void ConnectionsItemRight::Describe(Schema<ConnectionsItemRight>& schema) {
    schema.Extends<ConnectionsItem>().Required("_image", &ConnectionsItemRight::_image);
}

void ConnectionsItemRight::ChangeImage(Ref<Sprite> sprite) { _image->SetSprite(sprite); }

}  // namespace mimsy
