// Two ways to be told of something: a Signal calls functions, a ListenerList calls an interface.
// Both tell in the order of registration, and both allow those being told to register, unregister or
// be destroyed: who joins during a round is first told in the next, and who leaves is not told again.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

namespace detail {

/// A copy-on-write list, so that a round walks a stable snapshot without allocating.
template <class Payload>
class Subscribers {
 public:
  void Add(Watch owner, Payload payload) {
    auto next = std::make_shared<List>();
    if (list) std::ranges::copy_if(*list, std::back_inserter(*next), &Entry::IsLive);
    next->push_back(std::make_shared<Entry>(std::move(owner), std::move(payload)));
    list = std::move(next);
  }

  void Remove(const Watch& owner) {
    if (!list) return;
    for (const auto& entry : *list) {
      if (entry->owner == owner) entry->owner = {};
    }
  }

  void Clear() {
    if (!list) return;
    for (const auto& entry : *list) entry->owner = {};
  }

  bool Contains(const Watch& owner) const {
    return list && std::ranges::any_of(*list, [&](const auto& entry) { return entry->owner == owner; });
  }

  bool IsEmpty() const { return !list || std::ranges::none_of(*list, &Entry::IsLive); }

  template <class Visit>
  void ForEach(Visit visit) const {
    const auto snapshot = list;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
      if (entry->IsLive()) visit(entry->payload);
    }
  }

 private:
  struct Entry {
    Entry(Watch owner, Payload payload) : owner(std::move(owner)), payload(std::move(payload)) {}
    bool IsLive() const { return owner.IsAlive(); }
    Watch owner;
    Payload payload;
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  std::shared_ptr<const List> list;
};

}  // namespace detail

using Action = std::function<void()>;

/// A list of functions to call. A connection ends with its owner.
template <class... Args>
class Signal {
 public:
  void Connect(const Tracked& owner, std::function<void(Args...)> slot) {
    slots.Add(owner.Watched(), std::move(slot));
  }
  void Disconnect(const Tracked& owner) { slots.Remove(owner.Watched()); }
  void DisconnectAll() { slots.Clear(); }
  bool IsConnected() const { return !slots.IsEmpty(); }

  void operator()(Args... args) const {
    slots.ForEach([&](const auto& slot) { slot(args...); });
  }

 private:
  detail::Subscribers<std::function<void(Args...)>> slots;
};

/// Base of every listener interface. A destroyed listener leaves its lists by itself.
class Listener {
 public:
  virtual ~Listener() = default;

 private:
  template <class>
  friend class ListenerList;
  Lifetime listening;
};

/// The listeners of one interface, each at most once.
template <class Interface>
class ListenerList {
 public:
  void Add(Interface& listener) {
    if (!Contains(listener)) listeners.Add(WatchOf(listener), &listener);
  }
  void Remove(Interface& listener) { listeners.Remove(WatchOf(listener)); }
  bool Contains(Interface& listener) const { return listeners.Contains(WatchOf(listener)); }

  /// `Tell(&IDateListener::OnDateChange, date)`; takes any callable whose first argument is the listener.
  template <class Operation, class... Args>
  void Tell(Operation operation, const Args&... args) const {
    listeners.ForEach([&](Interface* listener) { std::invoke(operation, *listener, args...); });
  }

 private:
  static Watch WatchOf(const Listener& listener) { return listener.listening.Watched(); }

  detail::Subscribers<Interface*> listeners;
};

}  // namespace engine
