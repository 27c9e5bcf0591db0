#pragma once

#include "WickFramework/core/GameSettings.h"
#include "engine/scene/Component.h"

namespace wick {

/// The main object, which a game's first scene carries. It is also the owner for work that must outlive any scene.
class CoreMain : public engine::Component {
public:
    static void Describe(engine::Schema<CoreMain>& schema);

    inline static engine::Ref<CoreMain> Instance;

    /// With the editor flag, gives a scene that was opened on its own a main object: the resource "Main".
    static void AutoInit();

    /// Logs an error, and is empty, when none was assigned.
    engine::Ref<wick::GameSettings> GameSettings() const;

protected:
    void OnCreate() override;

private:
    engine::Ref<wick::GameSettings> _gameSettings;
};

}  // namespace wick
