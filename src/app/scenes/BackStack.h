#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mimsy {

/// The scenes that "back" leads to, each at most once.
class BackStack {
public:
    /// A name that is already there moves to the top, so that "back" always leads to where the player just was.
    void Push(const std::string& scene) {
        std::erase(_scenes, scene);
        _scenes.push_back(scene);
    }

    std::optional<std::string> Pop() {
        if (_scenes.empty()) return {};
        std::string top = std::move(_scenes.back());
        _scenes.pop_back();
        return top;
    }

    /// The oldest first.
    const std::vector<std::string>& Names() const { return _scenes; }

private:
    std::vector<std::string> _scenes;
};

}  // namespace mimsy
