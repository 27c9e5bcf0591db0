#pragma once

#include "engine/schema/Codec.h"

namespace engine {

namespace detail {
Ref<Entity> LoadAsset(std::string_view path, const RefKind& kind);
}

/// A field that names an asset or template without loading it. T need only be declared wherever Get is not called, so
/// a lower layer can hold a link to an asset of a higher one.
template <class T>
class AssetLink {
public:
    AssetLink() = default;
    explicit AssetLink(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const AssetLink&) const = default;

    /// Loads it now. Empty for an empty link; throws ContentError when the path leads to no T.
    Ref<T> Get() const { return *this ? detail::LoadAsset(_path, RefKind::Of<T>()).template As<T>() : Ref<T>(); }

private:
    std::string _path;
};

template <class T>
struct Codec<AssetLink<T>> {
    static void Read(const Node& node, AssetLink<T>& link, ContentReader& reader) {
        link = AssetLink<T>(reader.Link(node));
    }
    static Node Show(const AssetLink<T>& link) { return link ? Node(link.Path()) : Node(); }
};

}  // namespace engine
