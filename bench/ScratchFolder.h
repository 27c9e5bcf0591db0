/*
 * Makes a uniquely named temporary folder and removes it with its contents when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace bench {

/// An empty data folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the real name over the six X's in place.
        if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make a temporary folder.");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "mimsy-bench-XXXXXX";
};

}  // namespace bench
