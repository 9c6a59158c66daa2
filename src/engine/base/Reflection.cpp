/*
 * Turns the text of an enumeration's member list into a table of names and values, searched from
 * front to back by either. TakeItem cuts the text item by item, both for this table and for the
 * field names of a record.
 */
#include "engine/base/Reflection.h"

#include <algorithm>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view detail::TakeItem(std::string_view& list) {
  const size_t comma = list.find(',');
  const std::string_view item = list.substr(0, comma);
  // The last item has no comma behind it; the list is then emptied, which ends the loop in
  // EnumTable.
  list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
  return Trimmed(item);
}

// The names are views into `declaration`, so that text must outlive the table; NAMED_ENUM passes a
// literal.
EnumTable::EnumTable(std::string_view declaration) {
  for (int value = 0; !declaration.empty(); ++value) {
    const std::string_view item = detail::TakeItem(declaration);
    const size_t equals = item.find('=');
    // An explicit value restarts the count, as in C++: "Apple, Pear = 5, Plum" gives 0, 5 and 6.
    if (equals != std::string_view::npos) value = std::stoi(std::string(item.substr(equals + 1)));
    members.push_back({Trimmed(item.substr(0, equals)), value});
  }
}

const EnumTable::Member* EnumTable::Find(int value) const {
  const auto found = std::ranges::find(members, value, &Member::value);
  return found == members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

}  // namespace engine
