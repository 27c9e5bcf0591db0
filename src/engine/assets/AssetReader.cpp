/*
 * Turns a reference in a document into a loaded entity or, through Link, into just a path. A map
 * is a document written in place and joins the library first; text must name a known path.
 */
#include "engine/assets/AssetReader.h"

#include "engine/assets/AssetLibrary.h"

namespace engine {

Ref<Entity> AssetReader::Resolve(const Node& reference, const RefKind& kind) {
    // An asset written in place may leave out its class, which then follows from the kind of the
    // field. The copy has a class, so the second call goes straight on.
    if (reference.IsMap() && !reference.Find("class") && kind.isAsset) {
        Node withClass = reference;
        withClass.Set("class", ShortName(kind.type));
        return Resolve(withClass, kind);
    }
    const std::string path = Link(reference);
    // Empty text means no reference and gives an empty Ref without an error.
    return path.empty() ? nullptr : reference.Blame([&] { return Use<AssetLibrary>().Require(path, kind); });
}

std::string AssetReader::Link(const Node& reference) {
    if (reference.IsMap()) return Use<AssetLibrary>().AddInPlace(reference);
    const std::string path = ParseText(reference);
    if (!path.empty()) reference.Blame([&] { Use<AssetLibrary>().RequirePath(path); });
    return path;
}

}  // namespace engine
