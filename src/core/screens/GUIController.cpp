/*
 * Keeps the list of screens, shows and hides them, and decides who gets the back key. The order of
 * `screens` serves twice: SortByLayer copies it to the widgets' sibling order, and OnUpdate walks
 * it from the end to find the screen that takes the key. Apart from it, `screenStack` remembers
 * the pushed screens, so that PopScreen can bring back the one beneath. A popup passed to
 * ShowWhenFree waits in a routine until IsFreeForPopup holds.
 */
#include "core/screens/GUIController.h"

#include <algorithm>

#include "core/screens/Overlay.h"
#include "core/screens/ScreenMessageExit.h"
#include "core/screens/SituationalTips.h"
#include "engine/ui/LayoutFile.h"

namespace verdantOrb {

GUIController::GUIController(Widget& screensRoot) : screensRoot(screensRoot) { BecomeInstance(); }

void GUIController::CreateScreens() {
  for (const ScreenTemplate& screenTemplate : screenPrefabs) {
    Widget& root = LoadLayout(screenTemplate.layout, screensRoot);
    screens.push_back(&screenTemplate.attach(root));
  }
  // Only the screens made from templates are hidden; `currentScreens` join the list after this and
  // are shown.
  for (GUIScreen* screen : screens) screen->Root().SetActive(false);
  for (GUIScreen* screen : currentScreens) {
    screens.push_back(screen);
    screen->Show();
  }
}

GUIScreen* GUIController::FoundScreen(const std::type_info& type) const {
  // Compares the exact type, so a screen of a derived class is not found under its base.
  const auto found =
      std::ranges::find_if(screens, [&](GUIScreen* screen) { return typeid(*screen) == type; });
  return found == screens.end() ? nullptr : *found;
}

void GUIController::ShowScreen(GUIScreen& screen, bool hideAll) {
  if (hideAll) {
    for (GUIScreen* other : screens) {
      // A screen of the type about to be shown is spared, so it is not hidden only to be shown
      // again.
      if (other->IsShowed() && typeid(*other) != typeid(screen)) other->Hide();
    }
    screenStack.clear();
  }
  screen.Show();
  SortByLayer();
}

void GUIController::ShowScreen(std::string_view className, bool hideAll) {
  const auto found = std::ranges::find_if(
      screens, [&](GUIScreen* screen) { return ShortTypeName(typeid(*screen)) == className; });
  if (found == screens.end()) return Log::Warning("Screen verdantOrb::{} not found!", className);
  ShowScreen(**found, hideAll);
}

void GUIController::HideScreen(GUIScreen& screen) {
  screen.Hide();
  SortByLayer();
}

void GUIController::PushScreen(GUIScreen& screen, bool isPopup) {
  if (!isPopup) {
    for (GUIScreen* stacked : screenStack) stacked->Hide();
  }
  screen.Show();
  screenStack.push_back(&screen);
  // Counts from the top down: in a stack of three the top gets 0 and the bottom 2.
  for (size_t i = 0; i < screenStack.size(); ++i)
    screenStack[screenStack.size() - 1 - i]->offsetZ = static_cast<int>(i);
  SortByLayer();
}

void GUIController::PopScreen() {
  if (screenStack.empty()) return;
  GUIScreen* top = screenStack.back();
  screenStack.pop_back();
  top->Hide();
  // A popup left the screen beneath shown; any other push hid it, and it comes back here.
  if (!screenStack.empty() && !screenStack.back()->IsShowed()) screenStack.back()->Show();
  SortByLayer();
}

void GUIController::HideAll() {
  for (GUIScreen* screen : screens) screen->Hide();
  screenStack.clear();
  SortByLayer();
}

void GUIController::HideScreenEvents() {
  for (GUIScreen* screen : screens) {
    if (screen->IsShowed() && screen->isCanCloseEvent) screen->Hide();
  }
}

void GUIController::SortByLayer() {
  // Stable, so screens with equal keys keep their order from one sort to the next.
  std::ranges::stable_sort(screens, {}, &GUIScreen::SortKey);
  for (size_t i = 0; i < screens.size(); ++i) screens[i]->Root().SetSiblingIndex(i);
}

bool GUIController::IsPopupShown() const {
  return std::ranges::any_of(screens, [](const GUIScreen* screen) {
    return screen->IsShowed() && screen->guiLayer >= ScreenLayer::Popup;
  });
}

namespace {

// Hidden already, but with its root still active, as while it fades out.
bool IsGoing(const GUIScreen& screen) { return !screen.IsShowed() && screen.Root().IsActiveSelf(); }

}  // namespace

bool GUIController::IsPopupGoing() const {
  return std::ranges::any_of(screens, [](const GUIScreen* screen) {
    return screen->guiLayer >= ScreenLayer::Popup && IsGoing(*screen);
  });
}

bool GUIController::IsScreenGoing() const {
  return std::ranges::any_of(screens, [](const GUIScreen* screen) { return IsGoing(*screen); });
}

bool GUIController::IsFreeForPopup() const {
  // A popup fades on the game's clock: what stops the clock as it goes, a tip, would leave it standing.
  if (IsPopupShown() || IsPopupGoing() || IsCovered() || Overlay::Top()) return false;
  return !SituationalTipsController::IsAwake() || !SituationalTipsController::Instance().IsTipShowing();
}

void GUIController::ShowWhenFree(GUIScreen& screen) {
  if (IsFreeForPopup()) return ShowScreen(screen, false);
  StartRoutine(ShowLater(screen));
}

// Takes a handle because the screen may be gone by the end of the wait; nothing is shown then.
Routine GUIController::ShowLater(Handle<GUIScreen> screen) {
  co_await Until([this] { return IsFreeForPopup(); });
  if (screen) ShowScreen(*screen, false);
}

void GUIController::OnUpdate() {
  if (!Input().WasPressed(Key::Back)) return;
  // An ad card, a video or the rate-us window over everything takes the key; the screens beneath hear
  // nothing.
  if (const Overlay* overlay = Overlay::Top()) return overlay->Back();
  // While covered the key is dropped: neither a tip nor a screen hears it.
  if (IsCovered()) return;
  // A tip on screen takes the back key first.
  if (SituationalTipsController::IsAwake() && SituationalTipsController::Instance().HideForce()) return;
  // Front to back, the first shown screen without ignoreLastScreen takes the key; if there is
  // none, the exit message opens.
  for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
    if ((*screen)->IsShowed() && !(*screen)->ignoreLastScreen) return (*screen)->BackButton();
  }
  ShowScreen<ScreenMessageExit>(false);
}

}  // namespace verdantOrb
