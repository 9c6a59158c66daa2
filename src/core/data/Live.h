// Saved records are shared: a record handed out stays valid while its list grows and after the profile
// is replaced; it is then simply no longer part of the profile.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Reflection.h"

namespace verdantOrb {

template <class T>
using Live = std::shared_ptr<T>;

template <class T, class... Args>
Live<T> MakeLive(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

namespace detail {

template <class T>
void Deepen(T&) {}
template <engine::Record T>
void Deepen(Live<T>& record);
template <class T>
void Deepen(std::vector<T>& list) {
  for (auto& item : list) Deepen(item);
}
template <engine::Record T>
void Deepen(Live<T>& record) {
  if (!record) return;
  auto copy = std::make_shared<T>(*record);
  copy->VisitFields([](std::string_view, auto& field) { Deepen(field); });
  record = std::move(copy);
}

}  // namespace detail

/// A copy that shares no record with the original.
template <engine::Record T>
Live<T> Clone(const T& record) {
  auto copy = std::make_shared<T>(record);
  copy->VisitFields([](std::string_view, auto& field) { detail::Deepen(field); });
  return copy;
}

}  // namespace verdantOrb
