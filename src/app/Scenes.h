// The four scenes in build order: consent, menu, loading and game.
#pragma once

namespace engine {
class SceneTree;
}

namespace verdantOrb {

inline constexpr const char* kConsentScene = "consent";
inline constexpr const char* kMenuScene = "menu";

void RegisterScenes(engine::SceneTree& scenes);

}  // namespace verdantOrb
