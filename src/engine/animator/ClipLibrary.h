#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/KeyedClip.h"
#include "engine/data/Node.h"

namespace engine {

/// Animations by name, which may build on each other. Each is read when it is first asked for.
class ClipLibrary {
public:
    /// `settings` are the lines that an animation may have beyond the common ones; the caller reads them from `Text`.
    explicit ClipLibrary(std::vector<std::string> settings) : _settings(std::move(settings)) {}

    /// Takes an entry of a map, which must outlive the library. It replaces one of the same name.
    void Add(const Node& animation);

    const std::vector<std::string>& Names() const { return _names; }
    /// Null for an unknown name.
    const Node* Text(std::string_view name) const;
    /// Null for an unknown name. Throws `ContentError` for a faulty animation. The clip lasts as long as the library.
    const KeyedClip* Find(std::string_view name);

private:
    struct Entry {
        const Node* text = nullptr;
        std::optional<KeyedClip> clip;
        bool isBeingRead = false;
    };

    KeyedClip Read(const Node& text);
    void Reuse(KeyedClip& clip, const Node& line);
    const KeyedClip& Reused(const Node& name);
    void CheckSetting(const Node& line) const;

    std::vector<std::string> _settings;
    std::vector<std::string> _names;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
