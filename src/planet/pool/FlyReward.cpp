/*
 * Swaps the picture on a material when the node's animator reports the matching event.
 */
#include "planet/pool/FlyReward.h"

#include "engine/scene/Animator.h"
#include "engine/scene/Node.h"

namespace verdantOrb {

void FlyReward::ChangeIcon() { imageMaterial.textures[kMainTexture] = icon; }

void FlyReward::OnCreate() {
  auto* animator = node.Get<engine::Animator>();
  // Without an animator the picture changes only through a direct call to ChangeIcon.
  if (!animator) return;
  animator->onEvent.Connect(*this, [this](const std::string& event) {
    if (event == "ChangeIcon") ChangeIcon();
  });
}

}  // namespace verdantOrb
