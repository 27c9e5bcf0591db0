#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace engine {

/// Text that is not XML, or a path that is not a query.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An XML document or an element of one. It keeps its document alive, and is cheap to copy.
class XmlNode {
public:
    /// Raises `XmlError` for malformed text. Only the five standard entities and character references are replaced:
    /// nothing that a document declares is expanded or fetched.
    static XmlNode Parse(std::string_view text);

    /// The elements that an XPath query finds, in document order: "/shelf/book" from the top, "title/line" from here.
    std::vector<XmlNode> Select(std::string_view path) const;
    std::optional<XmlNode> SelectFirst(std::string_view path) const;

    /// All the text inside, that of inner elements too, without the blanks round it.
    std::string Text() const;

    /// Nothing when the element has no such attribute, which is not the same as an empty one.
    std::optional<std::string> Attribute(std::string_view name) const;

private:
    XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<const pugi::xml_document> _document;
    pugi::xml_node_struct* _node;
};

}  // namespace engine
