#pragma once

#include <string>
#include <vector>

#include "bake/Stage.h"

namespace bake::sound {

/// A temporary folder in which outside programs work. It goes away with this object.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    void Write(const std::string& name, std::string_view bytes) const { WriteFile(_folder / name, bytes); }
    std::string Read(const std::string& name) const { return ReadFile(_folder / name); }

    /// Runs a program in the folder, with no shell between, and returns all that it printed. Throws when it fails.
    std::string Run(std::vector<std::string> arguments) const;

private:
    fs::path _folder;
};

}  // namespace bake::sound
