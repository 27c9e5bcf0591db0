/*
 * Combines the listed skin parts into one skin named Default and puts it on the skeleton, which
 * OnStart triggers through ApplyDefaultSkin.
 */
#include "WickFramework/characters/CharacterSkinHandler.h"

#include "engine/skeleton/Puppet.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER_AS(CharacterSkinHandler, "FrameworkSkinHandler");
ENGINE_REGISTER(CharacterSkinHandlerUI);

void CharacterSkinHandlerBase::Describe(Schema<CharacterSkinHandlerBase>& schema) {
    schema.Extends<Component>()
        .Field("_defaultSkinParts", &CharacterSkinHandlerBase::_defaultSkinParts)
        .Field("_skeleton", &CharacterSkinHandlerBase::_skeleton);
}

// The lookup runs on each call, so a skeleton left unset is never stored in the field.
Ref<Puppet> CharacterSkinHandlerBase::GetSkeleton() const { return _skeleton ? _skeleton : GetComponent<Puppet>(); }

void CharacterSkinHandlerBase::ApplyDefaultSkin() { GetSkeleton()->CombineSkins("Default", _defaultSkinParts); }

}  // namespace wick
