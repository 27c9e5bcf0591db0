#pragma once

#include "engine/scene/Scenes.h"

namespace wick {

/// The base of a component that there is one of: `class Shop : public Singleton<Shop>`.
template <class T>
class Singleton : public engine::Component {
public:
    /// The first T in the loaded scenes, or empty. One that is a root survives scene loads from then on.
    static engine::Ref<T> Get() {
        if (_instance) return _instance;
        _instance = engine::Scenes::FindFirst<T>();
        if (_instance && !_instance->GetObject().Parent()) engine::Scenes::KeepAcrossLoads(_instance->GetObject());
        return _instance;
    }

protected:
    inline static engine::Ref<T> _instance;
};

}  // namespace wick
