#include "app/Scenes.h"

#include "core/helpers/CustomToast.h"
#include "core/localization/QLocalizationManager.h"
#include "engine/files/Config.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutFile.h"
#include "screens/common/SpaceBackdrop.h"
#include "services/consent/PolicyManager.h"

namespace verdantOrb {
namespace {

using namespace engine;  // NOLINT(google-build-using-namespace)

/// The sky at the bottom, the scene's screens above it, and an overlay for toasts above everything.
Canvas& AddCanvasWithSky(Node& root) {
  auto& overlay = root.AddChild("Overlay").Add<Canvas>(Canvas::kDefaultOrder + 100);
  LoadLayout("Toast", overlay.Root()).Add<CustomToast>();
  auto& canvas = root.AddChild("Canvas").Add<Canvas>();
  canvas.Root().AddChild<SpaceBackdrop>();
  return canvas;
}

void BuildConsent(Node& root) {
  using namespace PolicyPopup;  // NOLINT(google-build-using-namespace)
  Canvas& canvas = AddCanvasWithSky(root);
  Widget& screen = LoadLayout("PolicyScreen", canvas.Root());
  auto& portrait = screen.Find("windowPortrait").Add<PolicyWindow>();
  auto& landscape = screen.Find("windowLandscape").Add<PolicyWindow>();
  auto config = LoadConfig<PolicyConfig>("config/policy.json");
  auto& view = root.AddChild("PolicyView")
                   .Add<PolicyView>(&landscape, &portrait, screen.Find<Widget>("transition"),
                                    config.transitionsDuration);
  root.AddChild("PolicyManager")
      .Add<PolicyManager>(std::move(config), view, QTools::QLocalizationManager::Instance());
}

// The menu's screens are still to come; for now the scene is the sky they will stand on.
void BuildMenu(Node& root) { AddCanvasWithSky(root); }

}  // namespace

void RegisterScenes(SceneTree& scenes) {
  scenes.Register(kConsentScene, BuildConsent);
  scenes.Register(kMenuScene, BuildMenu);
}

}  // namespace verdantOrb
