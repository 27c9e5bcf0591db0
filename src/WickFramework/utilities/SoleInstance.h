#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

namespace wick {

/// For a service that the first scene places and every later one may place again: the first copy becomes `instance`
/// and is kept across loads, with everything under its root; a later copy destroys itself, and false says so. Call it
/// from `OnCreate`.
template <class T>
bool KeepAsSoleInstance(T& self, engine::Ref<T>& instance) {
    if (instance && instance != &self) {
        self.GetObject().Destroy();
        return false;
    }
    instance = &self;
    engine::Scenes::KeepAcrossLoads(self.GetObject().Root());
    return true;
}

}  // namespace wick
