#include "minigames/connections/ConnectionsGameData.h"

#include "engine/render/Sprite.h"
#include "engine/skeleton/Rig.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ConnectionsGameData);

void ConnectionsGameData::ConnectionsPair::Describe(Schema<ConnectionsPair>& schema) {
    schema.Field("CharacterId", &ConnectionsPair::CharacterId)
        .Required("RightItem", &ConnectionsPair::RightItem)
        .Field("LeftItemsList", &ConnectionsPair::LeftItemsList);
}

void ConnectionsGameData::Describe(Schema<ConnectionsGameData>& schema) {
    schema.Field("Pairs", &ConnectionsGameData::Pairs);
}

void ConnectionsGameData::OnLoaded() {
    // A friend with nothing to be matched with could never be solved, and its round would never end.
    for (const ConnectionsPair& pair : Pairs) {
        if (pair.LeftItemsList.empty()) throw ContentError("Every friend of the matching game needs a picture.");
    }
}

}  // namespace mimsy
