#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>
#include <pugixml.hpp>

#include "engine/data/Node.h"

/// Small helpers for reading and rewriting SVG trees.
namespace bake::svg {

using Element = pugi::xml_node;
using Document = std::unique_ptr<pugi::xml_document>;

/// Parses `text` and stamps each element with where it was written, so that its copies can be blamed too.
Document Parse(const std::string& text, const std::string& file);
/// Throws a ContentError that names the file and line of the element.
[[noreturn]] void Fail(Element at, const std::string& problem);

bool Is(Element element, std::string_view tag);
/// The children that are elements.
std::vector<Element> Children(Element parent);
/// `root` and every element below it, in document order.
std::vector<Element> Subtree(Element root);
/// The elements of the subtree that have `attribute`, in document order.
std::vector<Element> Marked(Element root, const char* attribute);
Element FindById(Element root, std::string_view id);
/// The value of `attribute` on the element or its nearest ancestor that has it; empty if none has.
std::string Inherited(Element element, const char* attribute);

void Set(Element element, const char* attribute, const std::string& value);
void SetDefault(Element element, const char* attribute, const std::string& value);
void MoveAttribute(Element from, Element to, const char* attribute);
void Remove(Element element);
/// Puts a new group where the element was, with the element inside it.
Element WrapInGroup(Element element);
/// Adds `transform` outside the one that the element has.
void PrependTransform(Element element, const std::string& transform);

/// Splits at spaces and commas.
std::vector<std::string> Words(std::string_view text);
/// The numbers that an attribute lists; fails on anything else.
std::vector<double> Numbers(Element element, const char* attribute);
/// The element's `transform`.
cairo_matrix_t TransformOf(Element element);

}  // namespace bake::svg
