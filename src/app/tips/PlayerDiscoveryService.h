#pragma once

#include <string>

#include "engine/core/OrderedSet.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// Remembers, across runs, which actions the player has done, so that their tips never show again. It lives on the
/// main object.
class PlayerDiscoveryService : public engine::Component {
public:
    static constexpr const char* SAVE_KEY = "PlayerDiscoveredTips";
    static constexpr char SEPARATOR = '|';

    /// Empty when none was created.
    static engine::Ref<PlayerDiscoveryService> Instance() { return _instance; }
    /// MarkAsDiscovered on the service, if there is one.
    static void Report(const std::string& id);

    bool HasDiscovered(const std::string& id) const { return _discoveries.Contains(id); }
    void MarkAsDiscovered(const std::string& id);

    /// Once for each new id.
    engine::Event<const std::string&> OnActionDiscovered;

protected:
    void OnCreate() override;

private:
    void Load();
    void Save() const;

    inline static engine::Ref<PlayerDiscoveryService> _instance;

    engine::OrderedSet<std::string> _discoveries;
};

}  // namespace mimsy
