/*
 * Parses XML with pugixml and copies it into a plain tree that outlives the parser's document.
 * ParseXml sets the options and reports malformed text; Convert walks the elements depth first and
 * stamps each with its line. LoadXml feeds it a shipped file, with the resource name as the
 * source.
 */
#include "engine/files/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/files/Resources.h"

namespace engine {
namespace {

/// Turns ascending offsets into "file:line".
class Places {
 public:
  Places(std::string_view text, std::string_view source) : text(text), source(source) {}

  std::string At(std::ptrdiff_t offset) {
    // Counts on from the last offset asked for, so a whole document costs one pass. An earlier
    // offset would get the later line.
    for (; position < offset && position < std::ssize(text); ++position) line += text[position] == '\n';
    return fmt::format("{}:{}", source, line);
  }

 private:
  std::string_view text;
  std::string_view source;
  std::ptrdiff_t position = 0;
  int line = 1;
};

XmlElement Convert(pugi::xml_node node, Places& places) {
  // The place is taken before the children are visited, which keeps the offsets ascending as
  // Places needs.
  XmlElement element{.name = node.name(), .place = places.At(node.offset_debug())};
  for (const auto attribute : node.attributes())
    element.attributes.push_back({attribute.name(), attribute.value()});
  for (const auto child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, places));
  }
  return element;
}

}  // namespace

const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

XmlElement ParseXml(std::string_view text, std::string_view source, XmlEntities entities) {
  // With Keep, "&amp;amp;" in an attribute stays as written instead of becoming "&amp;".
  const unsigned options = pugi::parse_default & ~(entities == XmlEntities::Keep ? pugi::parse_escapes : 0);
  pugi::xml_document document;
  Places places(text, source);
  const auto result = document.load_buffer(text.data(), text.size(), options);
  if (!result) throw ResourceError(fmt::format("{}: {}", places.At(result.offset), result.description()));
  return Convert(document.document_element(), places);
}

XmlElement LoadXml(std::string_view resource, XmlEntities entities) {
  return ParseXml(ReadResource(resource), resource, entities);
}

}  // namespace engine
