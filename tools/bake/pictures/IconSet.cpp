/*
 * Serves the icons of an installed JSON package as small SVG drawings. Svg and Names both go
 * through Bodies, which reads the file on first use and keeps the result.
 */
#include "bake/pictures/IconSet.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

/// The package draws on a square of this size.
constexpr double kGrid = 32;

std::map<std::string, std::string> ReadBodies(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{} is missing; run npm ci", file.string()));
    const nlohmann::json package = nlohmann::json::parse(stream);

    std::map<std::string, std::string> bodies;
    for (const auto& [name, icon] : package.at("icons").items()) bodies[name] = icon.at("body");
    const nlohmann::json aliases = package.value("aliases", nlohmann::json::object());
    for (const auto& [name, alias] : aliases.items()) {
        // Throws if the parent has no body yet. The reference survives the insertion below, as
        // std::map never moves its elements.
        const std::string& body = bodies.at(alias.at("parent"));
        const bool isFlipped = alias.value("hFlip", false);
        // The matrix takes x to 32 - x, so a point at 4 lands on 28 and the icon stays on its
        // grid.
        bodies[name] =
            isFlipped ? fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", kGrid, body) : body;
    }
    return bodies;
}

}  // namespace

std::optional<std::string> IconSet::Svg(const std::string& name) const {
    const auto icon = Bodies().find(name);
    if (icon == Bodies().end()) return std::nullopt;
    // The scale is 100 / 32 = 3.125, which takes the grid from 0..32 to 0..100 before the shift to
    // -50..50.
    return fmt::format(
        R"svg(<svg viewBox="-50 -50 100 100"><g transform="translate(-50 -50) scale({})">{}</g></svg>)svg", 100 / kGrid,
        icon->second);
}

std::vector<std::string> IconSet::Names() const {
    std::vector<std::string> names;
    for (const auto& icon : Bodies()) names.push_back(icon.first);
    return names;
}

const std::map<std::string, std::string>& IconSet::Bodies() const {
    const std::scoped_lock lock(_loading);
    // An empty map means not loaded, so a read that throws is tried again next time. Once filled
    // the map never changes, so callers may use the reference without the lock.
    if (_bodies.empty()) _bodies = ReadBodies(_file);
    return _bodies;
}

}  // namespace bake
