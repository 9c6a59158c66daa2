// A scene object: a named transform that owns its children and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Node : public Tracked {
 public:
  explicit Node(std::string name = {}) : name(std::move(name)) {}
  virtual ~Node();

  template <class T = Node, class... Args>
  T& AddChild(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Node& Adopt(std::unique_ptr<Node> child);

  /// Makes a component on this node and runs its OnCreate, then its OnEnable when the node is active.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    adoptingNode = this;
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component on this node that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The nearest descendant of that name; "a/b" is the nearest "b" below the nearest "a". Null when absent.
  Node* TryFind(std::string_view path) const;
  /// The same for a descendant that must be there and be a T; otherwise a ResourceError.
  template <class T = Node>
  T& Find(std::string_view path) const {
    auto* found = dynamic_cast<T*>(TryFind(path));
    if (!found) ThrowMissing(path, typeid(T));
    return *found;
  }

  Node* Parent() const { return parent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// Makes it the last child of another node.
  void SetParent(Node& newParent, bool keepWorldPose = false);
  void SetSiblingIndex(size_t index);
  /// Moves it out of its scene, so that it lives until the engine ends.
  void KeepAcrossScenes();

  void SetActive(bool active);
  bool IsActiveSelf() const { return isActiveSelf; }
  bool IsActiveInTree() const { return isActiveInTree; }

  /// Takes effect at the end of the frame, for its descendants too.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return isDoomed; }

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;
  Vec3 WorldScale() const;
  Vec3 Forward() const;
  void SetWorldPosition(Vec3 worldPosition);
  void SetWorldRotation(Quat worldRotation);
  void LookAt(Vec3 worldPoint);
  /// Turns it about one of its own axes.
  void Rotate(float degrees, Vec3 axis);

  std::string name;
  std::string tag;
  // Relative to the parent.
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

 protected:
  /// A child was added, removed, reordered, switched on or switched off.
  virtual void OnChildrenChanged() {}

 private:
  friend class Component;
  friend class SceneTree;

  static Node& TakeAdoptingNode();
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void AnnounceDestruction();
  void EndLifetimes();
  [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;

  static inline Node* adoptingNode = nullptr;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool isActiveSelf = true;
  bool isActiveInTree = true;
  bool isDoomed = false;
};

}  // namespace engine
