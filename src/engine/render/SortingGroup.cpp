/*
 * Lists the group in the roster under its object for as long as it is enabled, so that it can be
 * looked up by object.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/Roster.h"

namespace engine {

ENGINE_REGISTER(SortingGroup);

void SortingGroup::Describe(Schema<SortingGroup>& schema) {
    schema.Field("layer", &SortingGroup::_layer)
        .Field("order", &SortingGroup::_order)
        .Field("atRoot", &SortingGroup::_atRoot);
}

void SortingGroup::OnEnable() { Use<Roster>().groups[&GetObject()] = this; }

void SortingGroup::OnDisable() { Use<Roster>().groups.erase(&GetObject()); }

}  // namespace engine
