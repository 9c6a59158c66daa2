// Checked references: a Handle turns null when its object is gone, instead of dangling.
#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace engine {

/// Tells whether an object still exists, without keeping it alive.
class Watch {
 public:
  Watch() = default;
  explicit Watch(const std::shared_ptr<const bool>& alive) : alive(alive) {}

  bool IsAlive() const { return alive && *alive; }
  bool operator==(const Watch&) const = default;

 private:
  std::shared_ptr<const bool> alive;
};

/// The life of the object that holds it.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { End(); }

  void End() { *alive = false; }
  Watch Watched() const { return Watch(alive); }

 private:
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Base of everything that a handle, a tween or a signal connection can be tied to.
class Tracked {
 public:
  Watch Watched() const { return lifetime.Watched(); }

 protected:
  /// Makes the object count as gone ahead of its destructor.
  void EndLifetime() { lifetime.End(); }

 private:
  Lifetime lifetime;
};

/// A pointer to a Tracked object that is null once the object is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object(object), watch(object ? object->Watched() : Watch()) {}
  Handle(T& object) : Handle(&object) {}

  T* Get() const { return watch.IsAlive() ? object : nullptr; }
  explicit operator bool() const { return watch.IsAlive(); }
  T& operator*() const {
    assert(watch.IsAlive());
    return *object;
  }
  T* operator->() const { return &**this; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* object = nullptr;
  Watch watch;
};

}  // namespace engine
