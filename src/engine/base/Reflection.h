// One list of members names an enumeration; one list of fields drives a record's reading and writing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// `NAMED_ENUM(Fruit, Apple, Pear = 5)`, at namespace scope. Values must be plain decimal numbers.
#define NAMED_ENUM(Name, ...)                             \
  enum class Name : int { __VA_ARGS__ };                  \
  inline const ::engine::EnumTable& TableOf(Name) {       \
    static const ::engine::EnumTable table(#__VA_ARGS__); \
    return table;                                         \
  }                                                       \
  static_assert(true)

/// `RECORD_FIELDS(id, name)`, inside a record: `record.VisitFields(visit)` calls `visit(name, field)` for
/// each.
#define RECORD_FIELDS(...)                                                                          \
  void VisitFields(auto&& visitor) { ::engine::detail::Visit(visitor, #__VA_ARGS__, __VA_ARGS__); } \
  void VisitFields(auto&& visitor) const { ::engine::detail::Visit(visitor, #__VA_ARGS__, __VA_ARGS__); }

namespace engine {

class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  std::span<const Member> Members() const { return members; }
  const Member* Find(int value) const;
  const Member* Find(std::string_view name) const;

 private:
  std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  TableOf(value);
};

template <class T>
concept Record = requires(T record) {
  record.VisitFields([](std::string_view, auto&) {});
};

template <NamedEnum E>
bool IsMember(E value) {
  return TableOf(value).Find(static_cast<int>(value)) != nullptr;
}

/// The member's name, or the number of a value that is no member.
template <NamedEnum E>
std::string NameOf(E value) {
  const auto* member = TableOf(value).Find(static_cast<int>(value));
  return member ? std::string(member->name) : std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto* member = TableOf(E{}).Find(name);
  return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

/// Every member, in declaration order.
template <NamedEnum E>
const std::vector<E>& MembersOf() {
  static const std::vector<E> values = [] {
    std::vector<E> all;
    for (const auto& member : TableOf(E{}).Members()) all.push_back(static_cast<E>(member.value));
    return all;
  }();
  return values;
}

namespace detail {

/// Removes the first item from a comma-separated list and returns it without spaces around it.
std::string_view TakeItem(std::string_view& list);

void Visit(auto& visitor, std::string_view names, auto&... fields) {
  (visitor(TakeItem(names), fields), ...);
}

}  // namespace detail
}  // namespace engine
