/*
 * Runs the game on a virtual host one frame at a time, acts on it as a player would, and reads
 * back what a player could see. Widgets are addressed by slash-separated names: Matches gathers
 * those that fit, Find narrows them to one, and WhyNotTappable tells what keeps a touch from
 * reaching it. Presses, moves and keys go into the engine's input queue, each followed by a Frame
 * that lets the game answer it. Frames run without drawing, so canvases are laid out by hand
 * before positions are read or touches picked. Inspect joins these lookups with a Picture, which
 * knows what covers what.
 */
#include "playtest/Playtest.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/Bootstrap.h"
#include "core/data/DataManager.h"
#include "core/data/SaveFormat.h"
#include "core/game/GameManager.h"
#include "engine/host/Window.h"
#include "engine/render/SceneView.h"
#include "engine/render/TouchSphere.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Theme.h"
#include "planet/pool/ObjectsPool.h"
#include "planet/view/PlanetView.h"
#include "playtest/Picture.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::Widget;

// An effective alpha at or below this counts as hidden, so the faint end of a fade is not taken
// for a shown widget.
constexpr float kShownAlpha = 0.01f;
// Moves sent in one drag, one a frame; with the press and the release a drag lasts 14 frames.
constexpr int kDragFrames = 12;
/// No text is read smaller than this, in canvas units, however a label shrinks it to fit.
constexpr float kLeastTextSize = 13;

// Looks only at the active flags and the fades above the widget. A shown widget may still lie
// under a popup or be scrolled out of its list; Picture and WhyNotTappable answer that.
bool IsShown(const Widget& widget) {
  return widget.IsActiveInTree() && widget.EffectiveAlpha() > kShownAlpha;
}

// A node counts as within itself, which the touch test in WhyNotTappable relies on when the widget
// itself is hit.
bool IsWithin(const engine::Node& node, const engine::Node& top) {
  for (const engine::Node* up = &node; up; up = up->Parent()) {
    if (up == &top) return true;
  }
  return false;
}

/// What a widget says: a label's text, or the text of the first label inside a control.
std::string TextOf(const Widget& widget) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&widget)) return label->Text();
  if (!widget.IsControl()) return "";
  std::string text;
  // The first text found wins, in child order. The recursion enters nested controls but gets
  // nothing from a plain container, so a label wrapped in one is not reported.
  engine::ForEachWidgetChild(widget, [&](const Widget& child) {
    if (text.empty() && child.IsActiveSelf()) text = TextOf(child);
    if (const auto* label = dynamic_cast<const engine::Label*>(&child); label && text.empty())
      text = label->Text();
  });
  return text;
}

/// The widgets of that name below any of the given ones, the nearest first.
std::vector<Widget*> Descendants(const std::vector<Widget*>& tops, std::string_view name) {
  // Searches level by level, inactive widgets included, and goes on below a match. The tops
  // themselves are not tested, so the next part of a name has to lie strictly below the previous
  // one.
  std::vector<Widget*> found;
  std::vector<const engine::Node*> level(tops.begin(), tops.end());
  while (!level.empty()) {
    std::vector<const engine::Node*> next;
    for (const engine::Node* node : level) {
      for (const auto& child : node->Children()) {
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->name == name)
          found.push_back(widget);
        next.push_back(child.get());
      }
    }
    level = std::move(next);
  }
  return found;
}

/// The names of the scopes that hold a widget, outermost first, and its own: "Screen/row/widget".
std::string NameOf(const Widget& widget, const Widget& screen) {
  // Ancestors that start no scope are left out: "buy" in a plain "box" in the scope "row" of the
  // screen "Shop" gives "Shop/row/buy". A widget without a name gives "Shop/row/", which still
  // tells where a problem lies. For the screen itself the loop is skipped and its own name is the
  // result.
  std::string name = widget.name;
  for (const engine::Node* up = widget.Parent(); up && &widget != &screen; up = up->Parent()) {
    const auto* scope = dynamic_cast<const Widget*>(up);
    if (scope && (scope == &screen || scope->startsScope) && !scope->name.empty())
      name = scope->name + "/" + name;
    if (up == &screen) break;
  }
  return name;
}

/// The named widgets nearest the canvas's root: unnamed ones only hold others.
template <class Visit>
void ForEachScreen(Widget& parent, const Visit& visit) {
  // An inactive widget is skipped with everything below it. The search stops at the first name on
  // each branch, so a named widget inside a screen is not taken for another screen.
  engine::ForEachWidgetChild(parent, [&](Widget& child) {
    if (!child.IsActiveSelf()) return;
    child.name.empty() ? ForEachScreen(child, visit) : visit(child);
  });
}

// At least four hexadecimal digits, as Unicode writes them: the letter A gives U+0041.
std::string Describe(char32_t code) { return fmt::format("U+{:04X}", static_cast<uint32_t>(code)); }

}  // namespace

// The locale, clock and size are set before the engine is made, so whatever it or the game reads
// while starting already has them. The closing frame lets the installed game run once before the
// caller looks at it.
Playtest::Playtest(const Options& options) : host(options.dataFolder, options.seed) {
  host.locale = options.locale;
  if (options.now) host.now = engine::DateTime::FromUnixSeconds(*options.now);
  host.viewport.pixels = options.size;
  engine = std::make_unique<engine::Engine>(host);
  verdantOrb::InstallGame(*engine);
  Frame();
}

// The engine goes first, while the window it may have drawn into still exists.
Playtest::~Playtest() {
  engine.reset();
  window.reset();
}

void Playtest::Frame() {
  // Once the game has asked to quit, this does nothing, so input pushed afterwards has no effect.
  // The hook afterFrame is not called for the quitting frame either.
  if (hasQuit) return;
  host.RunFrame(*engine);
  hasQuit = engine->WantsToQuit();
  if (afterFrame && !hasQuit) afterFrame();
}

void Playtest::Wait(double seconds) {
  // Rounds to whole frames but runs at least one, so waiting zero seconds still moves the game on.
  const int frames = std::max(1, engine::RoundToInt(seconds / kFrameSeconds));
  for (int i = 0; i < frames && !hasQuit; ++i) Frame();
}

Failure Playtest::Until(const std::string& name, double seconds) {
  // The name is checked before the first frame and again after each, so zero seconds means one
  // check of the present state.
  const int frames = engine::RoundToInt(seconds / kFrameSeconds);
  for (int i = 0;; ++i) {
    // Either a shown screen or a tappable widget of that name will do. The second test may scroll
    // lists to reach the widget and leaves them there, and it throws when the name fits several
    // shown widgets.
    if (IsScreenShown(name) || !WhyNotTappable(name)) return {};
    if (i >= frames || hasQuit) break;
    Frame();
  }
  return fmt::format("{} did not appear within {} s: {}", name, seconds, WhyNotTappable(name).value_or(""));
}

// A screen counts even when another covers it; VisibleScreens is the stricter question.
bool Playtest::IsScreenShown(std::string_view name) {
  bool isShown = false;
  for (engine::Canvas* canvas : Canvases()) {
    canvas->LayOutNow();
    ForEachScreen(canvas->Root(),
                  [&](Widget& screen) { isShown = isShown || (screen.name == name && IsShown(screen)); });
  }
  return isShown;
}

void Playtest::Away(double seconds) {
  // The game gets one frame in the background at the old time and one in the foreground at the new
  // time. The span between is jumped, not played: an hour away costs two frames.
  engine->SetInBackground(true);
  Frame();
  host.now = host.now.AddSeconds(seconds);
  engine->SetInBackground(false);
  Frame();
}

std::vector<engine::Canvas*> Playtest::Canvases() const {
  std::vector<engine::Canvas*> canvases = engine->scenes.FindAll<engine::Canvas>();
  // The stable sort keeps canvases of equal order in the sequence the scenes gave them.
  std::ranges::stable_sort(canvases, {}, &engine::Canvas::order);
  return canvases;
}

std::vector<Widget*> Playtest::Matches(const std::string& name) {
  std::vector<Widget*> candidates;
  // Without drawing, nothing else may have placed the widgets since the last frame.
  for (engine::Canvas* canvas : Canvases()) {
    canvas->LayOutNow();
    candidates.push_back(&canvas->Root());
  }
  // Each part is sought at any depth below the matches of the part before, so scopes may be
  // skipped: "Shop/buy" also finds "Shop/row/buy". The last part has no slash after it; its end is
  // clamped to the length, and the next start then lies past the length and ends the loop.
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = std::string_view(name).substr(start, end - start);
    candidates = Descendants(candidates, part);
    // A scope inside another of the same name reaches the same widgets twice.
    std::vector<Widget*> once;
    // Keeps the first of each, so the nearest still come first.
    for (Widget* candidate : candidates) {
      if (!std::ranges::count(once, candidate)) once.push_back(candidate);
    }
    candidates = std::move(once);
    if (candidates.empty()) return {};
    start = end + 1;
  }
  return candidates;
}

// Gives null when nothing fits and a lone match even if it is hidden. Several matches are narrowed
// first to those whose full name is exactly the one given, then to the shown ones; if that leaves
// no single widget, it throws rather than pick one by chance.
Widget* Playtest::Find(const std::string& name) {
  std::vector<Widget*> candidates = Matches(name);
  if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();
  // A name that skips no scope means the widget it spells, not those in the rows below it.
  const std::string screenName = name.substr(0, name.find('/'));
  std::vector<Widget*> exact;
  std::ranges::copy_if(candidates, std::back_inserter(exact), [&](const Widget* widget) {
    // The walk goes on to the top and overwrites earlier hits, so the outermost widget of that
    // name is taken as the screen.
    const Widget* screen = nullptr;
    for (const engine::Node* up = widget; up; up = up->Parent()) {
      if (const auto* above = dynamic_cast<const Widget*>(up); above && above->name == screenName)
        screen = above;
    }
    return screen && NameOf(*widget, *screen) == name;
  });
  // Exact matches replace the rest even when hidden: with a hidden "Shop/buy" and a shown
  // "Shop/row/buy", the name "Shop/buy" gives the hidden one.
  if (!exact.empty()) candidates = std::move(exact);
  std::vector<Widget*> shown;
  std::ranges::copy_if(candidates, std::back_inserter(shown),
                       [](const Widget* widget) { return IsShown(*widget); });
  if (candidates.size() == 1 || shown.size() == 1)
    return shown.size() == 1 ? shown.front() : candidates.front();
  std::string which;
  for (const Widget* widget : shown.empty() ? candidates : shown) {
    const engine::Node* up = widget->Parent();
    which += fmt::format("{}{} in {}", which.empty() ? "" : ", ", widget->name, up ? up->name : "nothing");
  }
  throw std::logic_error(fmt::format(
      "{} fits {} {} widgets ({}): name the scope or row that tells them apart", name,
      shown.empty() ? candidates.size() : shown.size(), shown.empty() ? "hidden" : "shown", which));
}

TapTaker Playtest::TakerAt(Vec2 point) {
  const std::vector<engine::Canvas*> canvases = Canvases();
  // Picking goes by where widgets lie, so every canvas must be placed first.
  for (engine::Canvas* canvas : canvases) canvas->LayOutNow();
  engine::PointerTarget* target = engine::InputQueue::Pick(point);
  if (dynamic_cast<engine::TouchSphere*>(target)) return {"", std::string(kPlanet)};
  auto* widget = dynamic_cast<Widget*>(target);
  if (!widget) return {};
  const auto isRoot = [&](const engine::Node* node) {
    return std::ranges::any_of(canvases, [&](engine::Canvas* canvas) { return &canvas->Root() == node; });
  };
  // The screen is the named widget nearest the canvas's root, as `Inspect` lists them.
  const Widget* screen = nullptr;
  // Going up, the first name met belongs to the widget reported and the last one before the root
  // to its screen.
  const Widget* named = nullptr;
  const engine::Node* up = widget;
  for (; up && !isRoot(up); up = up->Parent()) {
    const auto* above = dynamic_cast<const Widget*>(up);
    if (!above || above->name.empty()) continue;
    if (!named) named = above;
    screen = above;
  }
  // The walk either left the tree without meeting a canvas root or met no named widget, so there
  // is nothing to report.
  if (!up || !screen) return {};
  return {screen->name, NameOf(*named, *screen)};
}

std::optional<Vec2> Playtest::PlanetPoint() const {
  // The cast also gives null when there is no 3D view at all, or when the topmost one is not the
  // planet's.
  const auto* view = dynamic_cast<verdantOrb::PlanetView*>(engine::SceneView::Topmost());
  if (!view) return std::nullopt;
  return view->PlanetPoint();
}

// Leaves lists scrolled to the widget, as the tap that follows needs it in reach.
Failure Playtest::WhyNotTappable(const std::string& name) { return WhyNotTappable(name, true); }

Failure Playtest::WhyNotTappable(const std::string& name, bool keepsScrolled) {
  if (name == kPlanet) {
    const auto point = PlanetPoint();
    if (!point) return "there is no planet";
    if (const TapTaker taker = TakerAt(*point); taker.widget != kPlanet)
      return fmt::format("the planet is covered by {}", taker.widget.empty() ? "something" : taker.widget);
    return {};
  }
  // Asks all matches first, since Find would throw for several hidden ones where "hidden" is the
  // plain answer.
  const std::vector<Widget*> matches = Matches(name);
  if (matches.empty()) return fmt::format("there is no {}", name);
  if (std::ranges::none_of(matches, [](const Widget* match) { return IsShown(*match); }))
    return fmt::format("{} is hidden", name);
  Widget* widget = Find(name);
  // Still needed after the test above: Find may settle on a hidden exact match while a looser one
  // is shown.
  if (!IsShown(*widget)) return fmt::format("{} is hidden", name);
  if (!widget->IsInteractable()) return fmt::format("{} is disabled", name);
  // A finger scrolls a list to reach a row; a look at the screen leaves the lists where they were.
  std::vector<std::pair<engine::ScrollArea*, float>> scrolled;
  // Goes from the innermost list outwards. Scrolling one moves the widget within the next, hence a
  // fresh layout before each step and once more before the pick.
  for (auto* scroll = widget->Ancestor<engine::ScrollArea>(); scroll;
       scroll = scroll->Ancestor<engine::ScrollArea>()) {
    for (engine::Canvas* canvas : Canvases()) canvas->LayOutNow();
    scrolled.emplace_back(scroll, scroll->Scroll());
    scroll->ScrollIntoView(*widget);
  }
  for (engine::Canvas* canvas : Canvases()) canvas->LayOutNow();
  engine::PointerTarget* target = engine::InputQueue::Pick(widget->ScreenArea().Center());
  const auto* hit = dynamic_cast<const Widget*>(target);
  Failure why;
  // A hit inside the widget counts, such as the label of a button, and so does a hit on something
  // that holds it, such as the button around a label asked for by name.
  if (!hit || (!IsWithin(*hit, *widget) && !IsWithin(*widget, *hit))) {
    why = fmt::format("{} is covered by {}", name,
                      hit                                                     ? hit->name
                      : dynamic_cast<engine::TouchSphere*>(target) != nullptr ? std::string(kPlanet)
                                                                              : "nothing that takes touches");
  }
  // The layout is renewed too, so that areas read afterwards match the restored lists.
  if (!keepsScrolled && !scrolled.empty()) {
    for (auto& [scroll, at] : scrolled) scroll->SetScroll(at);
    for (engine::Canvas* canvas : Canvases()) canvas->LayOutNow();
  }
  return why;
}

Failure Playtest::Tap(const std::string& name) {
  if (Failure why = WhyNotTappable(name)) return why;
  if (name == kPlanet) {
    Tap(*PlanetPoint());
    return {};
  }
  // A widget that is still growing in would move away between the press and the release, as no finger does.
  constexpr int kMostSettleFrames = 60;
  // Waits until one frame leaves the area unchanged. A widget that keeps moving is tapped where it
  // stands after 60 frames.
  for (int frame = 0; frame < kMostSettleFrames; ++frame) {
    const engine::Rect before = Find(name)->ScreenArea();
    Frame();
    Widget* now = Find(name);
    if (!now) return fmt::format("{} went away", name);
    if (now->ScreenArea() == before) break;
  }
  // The frames spent settling may have hidden, disabled or covered the widget, or moved its list,
  // so it is checked and scrolled to again.
  if (Failure why = WhyNotTappable(name)) return why;
  Tap(Find(name)->ScreenArea().Center());
  return {};
}

void Playtest::Tap(Vec2 point) {
  // Press and release each get a frame of their own, so the game sees the pointer held down in
  // between.
  engine->input.Push({engine::PointerEvent::Kind::Down, point});
  Frame();
  engine->input.Push({engine::PointerEvent::Kind::Up, point});
  Frame();
}

void Playtest::Drag(Vec2 from, Vec2 to) {
  engine->input.Push({engine::PointerEvent::Kind::Down, from});
  Frame();
  for (int step = 1; step <= kDragFrames; ++step) {
    // As a float, since whole numbers would give 0 until the last step. A drag from 0 to 120 moves
    // 10 units a frame, and the last share is 1, so the release comes exactly where the final move
    // ended.
    const float share = static_cast<float>(step) / kDragFrames;
    engine->input.Push({engine::PointerEvent::Kind::Move, glm::mix(from, to, share)});
    Frame();
  }
  engine->input.Push({engine::PointerEvent::Kind::Up, to});
  Frame();
}

void Playtest::Back() {
  engine->input.PushKey(engine::Key::Back, true);
  Frame();
  engine->input.PushKey(engine::Key::Back, false);
  Frame();
}

engine::Bitmap Playtest::Pixels() {
  // The window is made at the first picture and kept, so a run that takes none never opens one.
  // Drawing runs no frame: the game stands still while it is pictured.
  if (!window)
    window =
        std::make_unique<engine::Window>("playtest", host.viewport.pixels, engine::Window::Kind::Offscreen);
  engine->Draw(window->Drawing());
  window->Present();
  return window->Drawing().Capture();
}

Failure Playtest::Shot(const std::filesystem::path& file) {
  try {
    if (!Pixels().SavePng(file)) return fmt::format("could not write {}", file.string());
  } catch (const std::exception& error) {
    // A failure to open the window or to draw is reported like a failed write, instead of ending
    // the run.
    return error.what();
  }
  return {};
}

State Playtest::Inspect() {
  State state;
  state.scene = engine->scenes.CurrentName();
  if (verdantOrb::GameManager::IsAwake()) {
    state.gameState = engine::NameOf(verdantOrb::GameManager::Instance().CurrentStateGame);
  }
  if (verdantOrb::DataManager::IsAwake()) {
    state.profile = verdantOrb::SaveFormat::ToJson(*verdantOrb::DataManager::Instance().GetCurrentData());
  }
  state.timeScale = engine->clock.TimeScale();
  // Half a unit of slack, so that rounding at the edge is not reported as a problem.
  const engine::Rect safeArea = host.viewport.SafeArea().Grown(0.5f);
  const float touchSize = engine::Theme::Current().touchSize;
  if (PlanetPoint()) {
    state.widgets.push_back({std::string(kPlanet), "", !WhyNotTappable(std::string(kPlanet), false),
                             engine::Rect::At(*PlanetPoint(), Vec2(0))});
  }
  // Made once for the whole report. It stays valid because the tap checks below put every list
  // back where it was.
  const Picture picture(engine->ActiveViews(), host.viewport.Window());
  for (engine::Canvas* canvas : Canvases()) {
    canvas->LayOutNow();
    ForEachScreen(canvas->Root(), [&](Widget& screen) {
      if (!IsShown(screen)) return;
      state.screens.push_back(screen.name);
      if (picture.IsSeen(screen)) state.visibleScreens.push_back(screen.name);
      // The lambda takes itself as an argument, as it has no name to call itself by.
      const auto visit = [&](auto& self, Widget& widget) -> void {
        // A screen that is fading out takes no touches and is on its way off.
        if (!IsShown(widget) || !widget.acceptsTouches) return;
        const std::string name = NameOf(widget, screen);
        // An unnamed widget is not listed, but its problems are, and its children are still
        // visited.
        if (!widget.name.empty()) {
          bool isTappable = false;
          try {
            isTappable = widget.IsControl() && !WhyNotTappable(name, false);
          } catch (const std::logic_error&) {
            // Its name fits others shown beside it, as in rows that start no scope: no tap by name reaches
            // it.
          }
          state.widgets.push_back({name, TextOf(widget), isTappable, widget.ScreenArea()});
        }
        const auto problem = [&](std::string_view what) {
          state.problems.push_back(fmt::format("{}: {}", name, what));
        };
        if (const auto* label = dynamic_cast<const engine::Label*>(&widget)) {
          const engine::TextLayout& laid = label->Laid();
          if (laid.overflows) problem("the text does not fit");
          // The margin absorbs rounding: 12.995 passes and 12.9 is reported. An empty label has
          // nothing to read and is left out.
          if (!label->Text().empty() && laid.size < kLeastTextSize - 0.01f)
            problem(fmt::format("the text shrinks to {:.1f} units, below {}", laid.size, kLeastTextSize));
          if (label->IsKeyMissing()) problem(fmt::format("no table has the text key \"{}\"", label->Key()));
          for (const char32_t code : laid.missingGlyphs)
            problem(fmt::format("no glyph for {}", Describe(code)));
        }
        if (const auto* image = dynamic_cast<const engine::Image*>(&widget); image && image->IsMissing()) {
          problem(fmt::format("there is no picture {}", image->Picture()));
        }
        if (widget.IsControl() && widget.IsInteractable() && widget.acceptsTouches) {
          const engine::Rect area = widget.ScreenArea();
          // What a list clips away is not on the screen: only the part inside the list must be safe.
          engine::Rect seen = area;
          // Lists may be nested, so the area is cut by each one around the widget.
          for (auto* scroll = widget.Ancestor<engine::ScrollArea>(); scroll;
               scroll = scroll->Ancestor<engine::ScrollArea>()) {
            seen = seen.Within(scroll->ScreenArea());
          }
          // A row scrolled wholly out of its list has nothing left to check.
          if (!seen.IsEmpty() && !safeArea.Contains(seen)) problem("outside the safe area");
          // Measured on the full area, as a button half clipped by its list is not a small button.
          // With a touch size of 48, 47.5 passes and 47.4 does not.
          if (area.Size().x < touchSize - 0.5f || area.Size().y < touchSize - 0.5f) {
            problem(fmt::format("smaller than {} units", touchSize));
          }
        }
        engine::ForEachWidgetChild(widget, [&](Widget& child) { self(self, child); });
      };
      visit(visit, screen);
    });
  }
  state.flying = Flying(picture);
  return state;
}

// Gives the same names as the visibleScreens of Inspect but tries no taps, so it scrolls no list.
std::vector<std::string> Playtest::VisibleScreens() {
  std::vector<std::string> visible;
  const std::vector<engine::Canvas*> canvases = Canvases();
  for (engine::Canvas* canvas : canvases) canvas->LayOutNow();
  const Picture picture(engine->ActiveViews(), host.viewport.Window());
  for (engine::Canvas* canvas : canvases) {
    ForEachScreen(canvas->Root(), [&](Widget& screen) {
      if (IsShown(screen) && picture.IsSeen(screen)) visible.push_back(screen.name);
    });
  }
  return visible;
}

std::vector<FlyingObject> Playtest::Flying(const Picture& picture) const {
  std::vector<FlyingObject> flying;
  const engine::SceneView* view = engine::SceneView::Topmost();
  for (const verdantOrb::ObjectsPool* pool : engine->scenes.FindAll<verdantOrb::ObjectsPool>()) {
    for (const verdantOrb::ObjectsPool::Taken& taken : pool->TakenObjects()) {
      FlyingObject object{std::string(engine::NameOf(taken.poolType)), taken.templateObject.name};
      // An object that is a widget is judged by its own painted parts; one in the 3D scene by the
      // single point its position falls on. Without a 3D view the latter keeps the point and
      // visibility it was created with.
      if (const auto* widget = dynamic_cast<const Widget*>(&taken.object)) {
        object.point = widget->ScreenArea().Center();
        object.isSeen = widget->IsActiveInTree() && picture.IsSeen(*widget);
      } else if (view) {
        const engine::Vec3 placed = view->camera.ToCanvas(taken.object.WorldPosition(), host.viewport);
        object.point = Vec2(placed);
        // Behind the camera, nothing is drawn.
        object.isSeen = taken.object.IsActiveInTree() && placed.z > 0 && picture.IsSeenIn3D(object.point);
      }
      flying.push_back(std::move(object));
    }
  }
  return flying;
}

}  // namespace playtest
