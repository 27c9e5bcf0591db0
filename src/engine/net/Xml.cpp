/*
 * Wraps pugixml in small node values. Parse puts the tree in a shared document, and each XmlNode
 * holds a share of it beside a raw pointer into it, so the tree lives as long as any of its nodes.
 * The queries wrap that pointer again for each call.
 */
#include "engine/net/Xml.h"

#include <fmt/format.h>

#include <pugixml.hpp>

namespace engine {
namespace {

std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

XmlNode::XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document)), _node(node) {}

XmlNode XmlNode::Parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) throw XmlError(fmt::format("{} at byte {}", result.description(), result.offset));
    return {document, document->internal_object()};
}

std::vector<XmlNode> XmlNode::Select(std::string_view path) const {
    try {
        // The copy adds the closing null, which a string_view may lack.
        pugi::xpath_node_set matches = pugi::xml_node(_node).select_nodes(std::string(path).c_str());
        matches.sort();
        std::vector<XmlNode> elements;
        for (const pugi::xpath_node& match : matches) {
            // A path can also match attributes, which have no node here and are left out.
            if (match.node()) elements.push_back({_document, match.node().internal_object()});
        }
        return elements;
    } catch (const pugi::xpath_exception& error) {
        throw XmlError(fmt::format("Bad path \"{}\": {}", path, error.what()));
    }
}

std::optional<XmlNode> XmlNode::SelectFirst(std::string_view path) const {
    const std::vector<XmlNode> elements = Select(path);
    if (elements.empty()) return {};
    return elements.front();
}

// An element's string value takes in nested text as well: x followed by a child with y gives xy.
std::string XmlNode::Text() const { return Trimmed(pugi::xpath_query(".").evaluate_string(pugi::xml_node(_node))); }

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    const pugi::xml_attribute attribute = pugi::xml_node(_node).attribute(std::string(name).c_str());
    // Absent gives nothing, while an empty attribute gives an empty string.
    if (!attribute) return {};
    return attribute.value();
}

}  // namespace engine
