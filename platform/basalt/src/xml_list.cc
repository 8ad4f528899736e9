/*
 * Parses a flat XML list into attribute maps that own their text, so that nothing in the result
 * points into the parser's buffer.
 */
#include "xml_list.h"

#include <rapidxml/rapidxml.hpp>

#include <memory>

#include "basalt/strings.h"

namespace basalt {

std::optional<std::vector<XmlRecord>> ParseXmlList(std::string_view xml, const char* element) {
  std::string text(xml);  // The parser works in place.
  // The document carries its first memory pool inside itself, which makes it a large object for
  // the stack.
  const auto document = std::make_unique<rapidxml::xml_document<>>();
  try {
    document->parse<rapidxml::parse_default>(text.data());
  } catch (const rapidxml::parse_error&) {
    return std::nullopt;
  }
  const auto* root = document->first_node();
  if (!root) return std::nullopt;

  std::vector<XmlRecord> records;
  for (const auto* node = root->first_node(element); node; node = node->next_sibling(element)) {
    XmlRecord& record = records.emplace_back();
    for (const auto* field = node->first_attribute(); field; field = field->next_attribute()) {
      // Of two attributes with the same name, emplace keeps the first.
      record.emplace(field->name(), ToWide(field->value()));
    }
  }
  return records;
}

}  // namespace basalt
