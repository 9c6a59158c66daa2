// The arithmetic of balances and counts: adding stays under a cap, spending checks first, and neither goes
// below 0.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/base/Signal.h"

namespace verdantOrb {

/// An add happens only while the sum stays below this, for the 64-bit balances too.
inline constexpr int64_t kAddCap = 2147483647;

/// `balance` + `amount` when `amount` < kAddCap - `balance`, else `balance`. A negative amount always
/// passes; the result is never below 0.
template <std::integral T>
T AddUnderCap(T balance, T amount) {
  int64_t room = 0;
  if (__builtin_sub_overflow(kAddCap, static_cast<int64_t>(balance), &room)) room = INT64_MAX;
  if (static_cast<int64_t>(amount) >= room) return balance;
  int64_t sum = 0;
  if (__builtin_add_overflow(static_cast<int64_t>(balance), static_cast<int64_t>(amount), &sum)) sum = 0;
  return static_cast<T>(std::max<int64_t>(sum, 0));
}

/// False and no change when `balance` < `amount`; else spends it, floored at 0.
template <std::integral T>
bool SpendFrom(T& balance, T amount) {
  if (balance < amount) return false;
  int64_t rest = 0;
  if (__builtin_sub_overflow(static_cast<int64_t>(balance), static_cast<int64_t>(amount), &rest)) {
    rest = INT64_MAX;
  }
  balance = static_cast<T>(std::clamp<int64_t>(rest, 0, std::numeric_limits<T>::max()));
  return true;
}

/// Stores the value and tells the listeners (new, old): always, or only when it changed.
template <class T, class Interface, class Operation>
void Store(T& balance, T value, const engine::ListenerList<Interface>& listeners, Operation operation,
           bool always) {
  const T old = std::exchange(balance, value);
  if (always || value != old) listeners.Tell(operation, value, old);
}

template <class T, class Interface, class Operation>
bool Spend(T& balance, T amount, const engine::ListenerList<Interface>& listeners, Operation operation) {
  T rest = balance;
  if (!SpendFrom(rest, amount)) return false;
  Store(balance, rest, listeners, operation, false);
  return true;
}

}  // namespace verdantOrb
