#pragma once

#include "engine/scene/Component.h"

/// A component that writes its hooks and operations into one trace, and runs whatever a test hangs on them.
class Probe : public engine::Component {
public:
    enum class Mood { Calm, Wild };

    static void Describe(engine::Schema<Probe>& schema);

    /// The trace since the last call, as "name.hook name.hook".
    static std::string Take();
    inline static engine::PerRun<std::map<std::string, std::function<void(Probe&)>>> on;

    void Note(const std::string& what);
    void Meet(engine::Ref<Probe> other) { Note("meet:" + other->GetObject().Name()); }

    Mood mood = Mood::Calm;
    engine::Ref<Probe> partner;
    std::vector<engine::Ref<engine::Object>> things;
    engine::BoundEvent<engine::Ref<engine::Object>> onPoke;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};
ENGINE_ENUM(Probe::Mood, Calm, Wild);
