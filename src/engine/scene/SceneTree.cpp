/*
 * Holds the current scene's root and a persistent root, and drives the components enlisted by
 * Node::Attach. A load is only a request until AdvanceLoad has counted its frames, then the old
 * root is replaced and the new one built. Components are reached through tracked references, so
 * destroyed ones are skipped until DestroyDoomed drops them.
 */
#include "engine/scene/SceneTree.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/TypeName.h"

namespace engine {

void SceneTree::ThrowAmbiguous(const std::type_info& type, size_t count) {
  throw std::logic_error(fmt::format("Looked for the one {} and found {}", ShortTypeName(type), count));
}

SceneTree::SceneTree() : persistent(std::make_unique<Node>("persistent")), root(std::make_unique<Node>()) {}

void SceneTree::Register(std::string name, Builder builder) {
  scenes.push_back({std::move(name), std::move(builder)});
}

size_t SceneTree::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(scenes, name, &Scene::name);
  if (found == scenes.end()) throw std::logic_error("No scene is named " + std::string(name));
  return static_cast<size_t>(found - scenes.begin());
}

void SceneTree::Load(std::string_view name) { request = Request{IndexOf(name), 1}; }

// Begins with the first scene when none is current; after the last, at throws std::out_of_range.
void SceneTree::LoadNext() { Load(scenes.at(current ? *current + 1 : 0).name); }

void SceneTree::LoadInBackground(std::string_view name) {
  constexpr int kBackgroundFrames = 4;
  request = Request{IndexOf(name), kBackgroundFrames};
}

float SceneTree::LoadProgress() const {
  return request ? static_cast<float>(request->framesWaited) / static_cast<float>(request->frames) : 1;
}

std::string SceneTree::CurrentName() const { return current ? scenes[*current].name : ""; }

void SceneTree::AdvanceLoad() {
  // A plain Load is due at the next call, a background one at the fourth, with progress at 0.25,
  // 0.5 and 0.75 in between.
  if (!request || ++request->framesWaited < request->frames) return;
  // The request is cleared before the build, so a load requested by the builder or an onLoaded
  // handler is kept.
  current = std::exchange(request, std::nullopt)->scene;
  const Scene& scene = scenes[*current];
  Replace(root);
  root->name = scene.name;
  scene.build(*root);
  onLoaded(scene.name);
}

void SceneTree::Enlist(Component& component) { components.emplace_back(component); }

// Hooks may add components, so the loops go by index.
void SceneTree::StartNewComponents() {
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].Get();
    // An inactive component is passed over and tried again on later calls.
    if (!component || component->hasStarted || !component->IsActive()) continue;
    component->hasStarted = true;
    component->OnStart();
  }
}

void SceneTree::RunHook(void (Component::*hook)()) {
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].Get();
    // A component made during the pass is reached but not yet started, so its hook waits until
    // OnStart has run.
    if (component && component->hasStarted && component->node.isActiveInTree) (component->*hook)();
  }
}

void SceneTree::Update() { RunHook(&Component::OnUpdate); }
void SceneTree::EndFrame() { RunHook(&Component::OnEndOfFrame); }

void SceneTree::DestroyDoomed() {
  for (size_t i = 0; i < doomed.size(); ++i) {
    Node* node = doomed[i].Get();
    // Already gone, for instance along with a doomed ancestor.
    if (!node) continue;
    node->AnnounceDestruction();
    node->EndLifetimes();
    // The returned owner is dropped here, which deletes the node and its subtree.
    node->Detach();
  }
  doomed.clear();
  std::erase_if(components, [](const auto& component) { return !component; });
}

void SceneTree::Clear() {
  Replace(root);
  Replace(persistent);
}

void SceneTree::Replace(std::unique_ptr<Node>& top) {
  // Hooks run over the whole tree first, then lifetimes end, and only the assignment deletes the
  // nodes.
  top->AnnounceDestruction();
  top->EndLifetimes();
  top = std::make_unique<Node>();
}

}  // namespace engine
