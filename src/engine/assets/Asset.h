#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {

/// Data that is loaded once, shared, and compared by identity. A subclass lists its fields in `Describe` and is
/// registered with ENGINE_REGISTER. One made at run time belongs to whoever made it (Entity::Make).
class Asset : public Entity {
public:
    static void Describe(Schema<Asset>& /*schema*/) {}

    /// Empty for one made at run time.
    const std::string& Path() const { return _path; }
    /// The last part of the path, unless it was given another.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::string Label() const override { return _path.empty() ? Entity::Label() : _path; }

protected:
    /// After the fields are filled. Reports a mistake by throwing ContentError.
    virtual void OnLoaded() {}

private:
    friend class AssetLibrary;

    std::string _path;
    std::string _name;
};

}  // namespace engine
