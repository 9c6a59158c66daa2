// Base of the components of which there is one: `class DataManager : public Singleton<DataManager>`.
#pragma once

#include <stdexcept>
#include <type_traits>

#include "core/Common.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneTree.h"

namespace verdantOrb {

/// Runs `action` when the program is about to end, unless `owner` is gone by then.
void WhenQuitting(const Tracked& owner, Action action);

/// A T may name a template for its object with `static void Prefab(Node&)`, which builds it on first use.
template <class T>
class Singleton : public Component {
 public:
  /// The one T: the known one, else the one in the scene, else a new one. A T whose constructor takes
  /// arguments cannot be made here, so asking for it while there is none is a logic error.
  static T& Instance() {
    if (!instance) Resolve();
    return static_cast<T&>(*instance);
  }

  /// Whether the instance is known and alive. It never searches or creates, so teardown may ask.
  static bool IsAwake() { return static_cast<bool>(instance); }

  static void Activate(Node& parent) {
    Node& own = Instance().node;
    own.SetActive(true);
    own.SetParent(parent, true);
  }

  /// Moves it under the object of that name, which is made when missing.
  static void SetParent(const std::string& parentGOName) {
    Node* parent = Scenes().Root().TryFind(parentGOName);
    Instance().node.SetParent(parent ? *parent : Scenes().Root().AddChild(parentGOName), true);
  }

  static void CloseWindowAndDestroy() { Instance().node.Destroy(); }

  /// Raised with true when the component is enabled and with false when it is disabled.
  static inline Signal<bool, const std::type_info&> onActivated;
  static inline Signal<bool> OnActivated;

 protected:
  Singleton() {
    WhenQuitting(*this, [this] { OnApplicationQuit(); });
  }

  /// Makes this the instance ahead of any search, so that IsAwake holds from now on.
  void BecomeInstance() { instance = *this; }

  virtual void OnApplicationQuit() { instance = {}; }
  void OnEnable() override { Announce(true); }
  void OnDisable() override { Announce(false); }

 private:
  static void Announce(bool enable) {
    onActivated(enable, typeid(T));
    OnActivated(enable);
  }

  static void Resolve() {
    const std::vector<T*> found = Scenes().FindAll<T>();
    instance = found.empty() ? Make() : *found.front();
    if (found.size() > 1) {
      throw std::logic_error(
          fmt::format("Too many ({}) prefab singletons of type: {}", found.size(), ShortTypeName(typeid(T))));
    }
  }

  static T& Make() {
    const std::string name = FullTypeName(typeid(T));
    Node* home = Scenes().Root().TryFind(name);
    if (!home) home = Scenes().Root().TryFind(name + "(Clone)");
    if (!home) {
      home = &Scenes().Root().AddChild(name);
      if constexpr (requires { T::Prefab(*home); }) T::Prefab(*home);
    }
    if (T* present = home->Get<T>()) return *present;
    if constexpr (std::is_default_constructible_v<T>) return home->Add<T>();
    throw std::logic_error("There is no " + name + " in this scene");
  }

  static inline Handle<Component> instance;
};

}  // namespace verdantOrb
