// An XML document as a tree of elements with their attributes in order. Text between elements is ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  /// Null when the element has no such attribute.
  const std::string* Find(std::string_view attribute) const;

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
  std::string place;  ///< "file:line", for error messages.
};

enum class XmlEntities { Resolve, Keep };

/// Returns the root element. Throws ResourceError, naming `source` and the line, when the text is malformed.
XmlElement ParseXml(std::string_view text, std::string_view source,
                    XmlEntities entities = XmlEntities::Resolve);
XmlElement LoadXml(std::string_view resource, XmlEntities entities = XmlEntities::Resolve);

}  // namespace engine
