#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// The installed icon package. Its large file is read on first use. Safe to share between threads.
class IconSet {
public:
    /// The folder that content names the icons under.
    static constexpr std::string_view kFolder = "icons/";

    explicit IconSet(std::filesystem::path file) : _file(std::move(file)) {}

    /// The icon as a drawing one world unit wide, centred on the origin.
    std::optional<std::string> Svg(const std::string& name) const;
    std::vector<std::string> Names() const;
    const std::filesystem::path& File() const { return _file; }

private:
    const std::map<std::string, std::string>& Bodies() const;

    std::filesystem::path _file;
    mutable std::mutex _loading;
    mutable std::map<std::string, std::string> _bodies;
};

}  // namespace bake
