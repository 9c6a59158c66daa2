/*
 * Keeps the tree of nodes: ownership, activity, destruction and transforms. A node's cached
 * activity combines its own switch with its parent's, and changes run down the tree through
 * RefreshActive, which calls the enable and disable hooks. Destruction is only queued here;
 * SceneTree later announces it, ends the lifetimes and detaches the node. World transforms aren't
 * stored but worked out from the chain of parents on each call.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/files/Resources.h"
#include "engine/scene/SceneTree.h"

namespace engine {
namespace {

// Searches level by level, so a child wins over a grandchild of the same name. The root itself is
// not matched, and a doomed node hides everything below it.
Node* FindNearest(const Node& root, std::string_view name) {
  std::vector<const Node*> open{&root};
  for (size_t next = 0; next < open.size(); ++next) {
    for (const auto& child : open[next]->Children()) {
      if (child->IsDoomed()) continue;
      if (child->name == name) return child.get();
      open.push_back(child.get());
    }
  }
  return nullptr;
}

/// Divides by a scale, of which a part may be zero.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    // An axis with scale zero keeps its value undivided.
    if (scale[axis] != 0) value[axis] /= scale[axis];
  }
  return value;
}

}  // namespace

// Later things may refer to earlier ones, and components to the children of their node.
Node::~Node() {
  while (!components.empty()) components.pop_back();
  while (!children.empty()) children.pop_back();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children.emplace_back(std::move(child));
  adopted.parent = this;
  // Needs the parent set first, as it reads the parent's activity.
  adopted.RefreshActive();
  OnChildrenChanged();
  return adopted;
}

// The node must have a parent. Its cached activity stays as it was until Adopt refreshes it.
std::unique_ptr<Node> Node::Detach() {
  const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  std::exchange(parent, nullptr)->OnChildrenChanged();
  return self;
}

Node& Node::TakeAdoptingNode() {
  if (!adoptingNode) throw std::logic_error("A component is made with Node::Add");
  return *std::exchange(adoptingNode, nullptr);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  Scenes().Enlist(attached);
  // If OnCreate switches the node on, RefreshActive has already enabled this component, which is
  // in the list by then; the earlier state is kept so that OnEnable doesn't run twice.
  const bool wasActive = isActiveInTree;
  attached.OnCreate();
  if (wasActive && isActiveInTree) attached.OnEnable();
  return attached;
}

// Each step settles on the nearest match and doesn't go back: if the nearest "a" has no "b", "a/b"
// is null even when another "a" has one.
Node* Node::TryFind(std::string_view path) const {
  const size_t slash = path.find('/');
  Node* found = FindNearest(*this, path.substr(0, slash));
  return found && slash != std::string_view::npos ? found->TryFind(path.substr(slash + 1)) : found;
}

void Node::ThrowMissing(std::string_view path, const std::type_info& type) const {
  throw ResourceError(fmt::format("\"{}\" has no {} named \"{}\"", name, ShortTypeName(type), path));
}

void Node::SetParent(Node& newParent, bool keepWorldPose) {
  // Read before the move, since the world pose depends on the old parents.
  const Vec3 worldPosition = WorldPosition();
  const Quat worldRotation = WorldRotation();
  const Vec3 worldScale = WorldScale();
  newParent.Adopt(Detach());
  if (!keepWorldPose) return;
  SetWorldPosition(worldPosition);
  SetWorldRotation(worldRotation);
  scale = Unscaled(worldScale, newParent.WorldScale());
}

// The index counts places after removal: in A, B, C, moving A to 2 gives B, C, A. Larger values
// put it last.
void Node::SetSiblingIndex(size_t index) {
  Node& owner = *parent;
  std::unique_ptr<Node> self = Detach();
  parent = &owner;
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, owner.children.size()));
  owner.children.insert(owner.children.begin() + place, std::move(self));
}

void Node::KeepAcrossScenes() { SetParent(Scenes().Persistent(), true); }

void Node::SetActive(bool active) {
  if (active == isActiveSelf) return;
  isActiveSelf = active;
  RefreshActive();
  if (parent) parent->OnChildrenChanged();
}

// Hooks may add components and children, so the loops here and below go by index.
void Node::RefreshActive() {
  const bool active = isActiveSelf && (!parent || parent->isActiveInTree);
  if (active == isActiveInTree) return;
  isActiveInTree = active;
  // Stops when a hook flips the activity again, because that nested call has already told the
  // components. The count is fixed at the start, as Attach itself enables components added by a
  // hook.
  for (size_t i = 0, count = components.size(); i < count && active == isActiveInTree; ++i) {
    active ? components[i]->OnEnable() : components[i]->OnDisable();
  }
  for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive();
}

void Node::Destroy() {
  // The flag lets a node be queued only once, however often this is called.
  if (std::exchange(isDoomed, true)) return;
  Scenes().doomed.emplace_back(this);
}

void Node::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

// Goes from parent to children, with the whole subtree still in memory. OnDisable goes only to
// active components, OnDestroy to all.
void Node::AnnounceDestruction() {
  isDoomed = true;
  for (size_t i = 0; i < components.size(); ++i) {
    if (isActiveInTree) components[i]->OnDisable();
    components[i]->OnDestroy();
  }
  for (size_t i = 0; i < children.size(); ++i) children[i]->AnnounceDestruction();
}

void Node::EndLifetimes() {
  EndLifetime();
  for (const auto& component : components) component->EndLifetime();
  for (const auto& child : children) child->EndLifetimes();
}

Mat4 Node::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns of the rotation applies scale before rotation; column 3 then holds the
  // position.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = glm::vec4(position, 1);
  return matrix;
}

Mat4 Node::WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Node::WorldPosition() const {
  Vec3 point = position;
  for (const Node* above = parent; above; above = above->parent) {
    // A point at x = 1 under an unrotated parent at x = 5 with scale 2 lands at 5 + 2 * 1 = 7.
    point = above->position + above->rotation * (above->scale * point);
  }
  return point;
}

Quat Node::WorldRotation() const { return parent ? parent->WorldRotation() * rotation : rotation; }
Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
Vec3 Node::Forward() const { return WorldRotation() * kForward; }

void Node::SetWorldPosition(Vec3 worldPosition) {
  position = worldPosition;
  if (!parent) return;
  // Undoes the parent's steps in reverse order: world x = 7 under that same parent gives (7 - 5) /
  // 2 = 1.
  position = Unscaled(glm::inverse(parent->WorldRotation()) * (worldPosition - parent->WorldPosition()),
                      parent->WorldScale());
}

void Node::SetWorldRotation(Quat worldRotation) {
  rotation = parent ? glm::inverse(parent->WorldRotation()) * worldRotation : worldRotation;
}

void Node::LookAt(Vec3 worldPoint) { SetWorldRotation(LookRotation(worldPoint - WorldPosition())); }

// Multiplying on the right makes the axis the node's own; normalizing keeps rounding errors from
// building up over many turns.
void Node::Rotate(float degrees, Vec3 axis) { rotation = glm::normalize(rotation * Turn(degrees, axis)); }

}  // namespace engine
