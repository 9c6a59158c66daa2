#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"
#include "engine/render/SceneView.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(Host& host)
    : host(host),
      dataFolderLock(host.dataFolder),
      settings(host.dataFolder / "settings.json"),
      sounds(host.Audio()) {
  if (current) throw std::logic_error("Only one engine can run at a time");
  current = this;
  Log::SetEnabled(true);
}

Engine::~Engine() {
  onQuit();
  scenes.Clear();
  routines.Sweep();
  settings.Flush();
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current);
  return *current;
}

bool Engine::IsRunning() { return current != nullptr; }

void Engine::RunFrame(double realSeconds) {
  clock.Advance(realSeconds);
  scenes.AdvanceLoad();
  scenes.StartNewComponents();
  input.Dispatch();
  scenes.Update();
  routines.Resume(false);
  tweens.Advance();
  scenes.EndFrame();
  routines.Resume(true);
  scenes.DestroyDoomed();
  routines.Sweep();
  settings.Update(clock.RealDelta());
}

void Engine::Draw(Graphics& graphics) {
  graphics.StartFrame(host.viewport);
  const std::vector<View*> views = ActiveViews();
  // Kept pictures are drawn into first, before the driver is busy with the frame; the clear then goes to
  // it with the 3D view's first pass.
  for (View* view : views) view->Prepare(graphics);
  graphics.PassDone("kept pictures");
  graphics.Clear();
  // The opaque meshes of the 3D view go first: they are the costliest pixels of a frame, and the driver
  // shades them while the rest is set up. The views below it then draw only where nothing opaque stands,
  // behind it in depth, so the picture is the one drawn from the bottom up. Below the meshes, the lowest
  // view's backdrop: what the driver's threads shade beside the planet's tiles, they need not after them.
  SceneView* scene = SceneView::Topmost();
  View* bottom = views.empty() || (scene && views.front()->order >= scene->order) ? nullptr : views.front();
  if (bottom && bottom->HasBackdrop(graphics)) bottom->DrawBackdrop(graphics);
  if (scene) scene->DrawOpaque(graphics);
  for (View* view : views) {
    graphics.isBehindScene = scene && view->order < scene->order;
    graphics.isAtBottom = view == bottom;
    view->Draw(graphics);
  }
  graphics.isBehindScene = false;
  graphics.isAtBottom = false;
}

std::vector<View*> Engine::ActiveViews() {
  std::erase_if(views, [](const auto& view) { return !view; });
  std::vector<View*> active;
  for (const auto& view : views) {
    if (view->IsActive()) active.push_back(view.Get());
  }
  std::ranges::stable_sort(active, {}, &View::order);
  return active;
}

void Engine::SetInBackground(bool inBackground) {
  if (std::exchange(isInBackground, inBackground) == inBackground) return;
  sounds.SetSuspended(inBackground);
  if (!inBackground) return onForeground();
  input.Push({PointerEvent::Kind::Cancel});
  onBackground();
  settings.Flush();
}

View::View(int order) : order(order) { Engine::Current().views.emplace_back(this); }

Host& Device() { return Engine::Current().host; }
Random& Dice() { return Device().random; }
DateTime Now() { return Device().WallClock(); }
GameClock& Clock() { return Engine::Current().clock; }
SceneTree& Scenes() { return Engine::Current().scenes; }
TweenRunner& Tweens() { return Engine::Current().tweens; }
InputQueue& Input() { return Engine::Current().input; }
SettingsStore& Settings() { return Engine::Current().settings; }
SoundPlayer& Sounds() { return Engine::Current().sounds; }

}  // namespace engine
