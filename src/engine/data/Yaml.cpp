/*
 * Walks yaml-cpp's tree depth first and builds a `Node` tree from it, giving each node and each
 * error a line in the named file.
 */
#include "engine/data/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

Source SourceOf(const YAML::Mark& mark, Source file) { return {file.file, mark.line + 1}; }

Node Convert(const YAML::Node& yaml, Source file);

Node ConvertMap(const YAML::Node& yaml, Source file) {
    Node map = Node::Map();
    for (const auto& entry : yaml) {
        const Source where = SourceOf(entry.first.Mark(), file);
        const std::string& key = entry.first.Scalar();
        if (map.Find(key)) {
            throw ContentError(where, fmt::format("'{0}' stands twice. A second object or component is '{0}#2'.", key));
        }
        map.Set(key, Convert(entry.second, file)).SetSource(where);
    }
    return map;
}

Node Convert(const YAML::Node& yaml, Source file) {
    // Stays a null node when the YAML value is null, as it is for an empty text.
    Node node;
    if (yaml.IsScalar()) {
        node = yaml.Scalar();
    } else if (yaml.IsMap()) {
        node = ConvertMap(yaml, file);
    } else if (yaml.IsSequence()) {
        node = Node::List();
        for (const auto& item : yaml) node.Add(Convert(item, file));
    }
    // Comes last, because the assignments above replace the whole node, its place included.
    node.SetSource(SourceOf(yaml.Mark(), file));
    return node;
}

}  // namespace

Node ParseYaml(const std::string& text, std::string_view file) {
    const Source source = Source::At(file);
    try {
        return Convert(YAML::Load(text), source);
    } catch (const YAML::Exception& error) {
        throw ContentError(SourceOf(error.mark, source), fmt::format("This is not YAML: {}.", error.msg));
    }
}

}  // namespace engine
