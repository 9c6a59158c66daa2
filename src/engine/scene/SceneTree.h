// Every node there is: the current scene, the objects that outlive it, and the way to the next scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

class SceneTree {
 public:
  using Builder = std::function<void(Node& root)>;

  SceneTree();

  /// The order of registration is the build order.
  void Register(std::string name, Builder builder);
  /// Replaces the current scene at the start of the next frame. Of several requests the last holds.
  void Load(std::string_view name);
  /// Loads the scene that follows the current one in the build order; at start-up, the first.
  void LoadNext();
  /// As Load, but the current scene runs on for a few frames while LoadProgress climbs to 1.
  void LoadInBackground(std::string_view name);
  float LoadProgress() const;
  /// Empty before the first load.
  std::string CurrentName() const;

  Node& Root() { return *root; }
  Node& Persistent() { return *persistent; }

  /// The active components that are a T, oldest first.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const auto& component : components) {
      if (!component || !component->IsActive()) continue;
      if (auto* match = dynamic_cast<T*>(component.Get())) found.push_back(match);
    }
    return found;
  }
  template <class T>
  T* FindFirst() const {
    const auto found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }
  /// The one active T, or null; more than one is a logic error, as the one wanted could not be told apart.
  template <class T>
  T* FindOnly() const {
    const auto found = FindAll<T>();
    if (found.size() > 1) ThrowAmbiguous(typeid(T), found.size());
    return found.empty() ? nullptr : found.front();
  }

  /// After a scene was built, before its first frame; with the scene's name.
  Signal<const std::string&> onLoaded;

 private:
  [[noreturn]] static void ThrowAmbiguous(const std::type_info& type, size_t count);

  friend class Engine;
  friend class Node;

  struct Scene {
    std::string name;
    Builder build;
  };
  struct Request {
    size_t scene;
    int frames;
    int framesWaited = 0;
  };

  size_t IndexOf(std::string_view name) const;
  void Enlist(Component& component);
  void AdvanceLoad();
  void StartNewComponents();
  void Update();
  void EndFrame();
  void RunHook(void (Component::*hook)());
  void DestroyDoomed();
  void Clear();
  static void Replace(std::unique_ptr<Node>& top);

  std::vector<Scene> scenes;
  std::optional<size_t> current;
  std::optional<Request> request;
  std::vector<Handle<Component>> components;
  std::vector<Handle<Node>> doomed;
  std::unique_ptr<Node> persistent;
  std::unique_ptr<Node> root;
};

/// The running engine's scenes.
SceneTree& Scenes();

}  // namespace engine
