// Finding entries of the saved lists, which are keyed by their type fields: the first match wins.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/data/Live.h"

namespace verdantOrb {

/// None when no entry matches.
template <class T, class Match>
Live<T> FindEntry(const std::vector<Live<T>>& list, Match match) {
  const auto found = std::ranges::find_if(list, [&](const Live<T>& entry) { return match(*entry); });
  return found != list.end() ? *found : nullptr;
}

/// The matching entry, else `make()` appended, after which `onAppend` runs.
template <class T, class Match, class Make>
Live<T> FindOrAppend(std::vector<Live<T>>& list, Match match, Make make,
                     const std::function<void()>& onAppend = {}) {
  if (Live<T> entry = FindEntry(list, match)) return entry;
  Live<T> entry = list.emplace_back(make());
  if (onAppend) onAppend();
  return entry;
}

/// Matches the entry of one type: `OfType(&InfoTutor::stepTutor, step)`.
template <class Record, class Key>
auto OfType(Key Record::*field, Key key) {
  return [field, key](const Record& entry) { return entry.*field == key; };
}

}  // namespace verdantOrb
