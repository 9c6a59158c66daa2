// The screens of one scene: made from their layouts when the scene starts, found by type, shown and hidden,
// kept in draw order, and the back key.
#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "core/helpers/Singleton.h"
#include "core/screens/GUIScreen.h"
#include "engine/base/TypeName.h"

namespace verdantOrb {

class GUIController : public Singleton<GUIController> {
 public:
  /// A screen's layout, "ui/<layout>.xml", and the screen class that goes on its root.
  struct ScreenTemplate {
    std::string layout;
    std::function<GUIScreen&(Widget& root)> attach;
  };

  /// `screensRoot` holds the screens and nothing else.
  explicit GUIController(Widget& screensRoot);

  template <class T>
  static ScreenTemplate Template(std::string layout) {
    return {std::move(layout), [](Widget& root) -> GUIScreen& { return root.Add<T>(); }};
  }

  /// Makes every screen of `screenPrefabs`, switched off, then shows those of `currentScreens`.
  void CreateScreens();

  /// The screen of exactly that type, or null.
  template <class T>
  T* FoundScreen() const {
    return static_cast<T*>(FoundScreen(typeid(T)));
  }
  GUIScreen* FoundScreen(const std::type_info& type) const;

  /// With `hideAll`, every shown screen of another type is hidden and the stack emptied first.
  void ShowScreen(GUIScreen& screen, bool hideAll);
  void HideScreen(GUIScreen& screen);
  template <class T>
  void ShowScreen(bool hideAll) {
    if (T* screen = Expect<T>()) ShowScreen(*screen, hideAll);
  }
  template <class T>
  void HideScreen() {
    if (T* screen = Expect<T>()) HideScreen(*screen);
  }

  /// By the short name of the screen's class, for a screen that lives in a folder above this one.
  void ShowScreen(std::string_view className, bool hideAll);

  void PushScreen(GUIScreen& screen, bool isPopup);
  template <class T>
  void PushScreen(bool isPopup) {
    if (T* screen = Expect<T>()) PushScreen(*screen, isPopup);
  }
  void PopScreen();
  GUIScreen* GetTopPopupScreen() const { return screenStack.empty() ? nullptr : screenStack.back(); }
  int CountScreenInStack() const { return static_cast<int>(screenStack.size()); }
  void HideAll();
  void HideScreenEvents();
  void SortByLayer();

  const std::vector<GUIScreen*>& Screens() const { return screens; }

  /// A view of the same scene drawn over every screen while it is active, as the loading view is: the back
  /// key does nothing then, as nothing it would open could be seen or answered.
  void SetCover(const Node& view) { cover = &view; }
  bool IsCovered() const { return cover && cover->IsActiveInTree(); }
  /// A popup or a message is shown, from the moment it is asked for.
  bool IsPopupShown() const;
  /// A popup or a message still fades out after it was hidden.
  bool IsPopupGoing() const;
  /// A screen of any layer, a tab's sheet too, still fades out after it was hidden.
  bool IsScreenGoing() const;
  /// Nothing is over the play that a popup coming by itself would cover or hide under: no popup (nor one
  /// fading out), tip, ad, rate-us window or loading view.
  bool IsFreeForPopup() const;
  /// Shows the screen once nothing is over the play: of two that want the screen, the later waits its turn.
  void ShowWhenFree(GUIScreen& screen);

  Widget& CanvasRectTransform() { return screensRoot; }
  Widget& screensRoot;
  std::vector<ScreenTemplate> screenPrefabs;
  std::vector<GUIScreen*> currentScreens;

 protected:
  void OnUpdate() override;

 private:
  Routine ShowLater(Handle<GUIScreen> screen);
  template <class T>
  T* Expect() {
    T* screen = FoundScreen<T>();
    if (!screen) Log::Warning("Screen {} not found!", FullTypeName(typeid(T)));
    return screen;
  }

  std::vector<GUIScreen*> screens;
  std::vector<GUIScreen*> screenStack;
  const Node* cover = nullptr;
};

}  // namespace verdantOrb
