/*
 * Wires the three buttons once and lets Init swap what they do, so the same card serves one fake
 * ad after another.
 */
#include "services/ads/FakeAdsPanel.h"

namespace verdantOrb {

FakeAdsPanel::FakeAdsPanel()
    : CancelButton(node.Find<Button>("CancelButton")),
      SkippButton(node.Find<Button>("SkippButton")),
      CloseButton(node.Find<Button>("CloseButton")),
      fakeAdevertText(node.Find<Label>("fakeAdevertText")) {
  // The handlers read the actions at the click, so they follow the latest Init. The close button
  // counts as finishing the ad.
  CloseButton.onClick.Connect(*this, [this] { Run(finishAction); });
  SkippButton.onClick.Connect(*this, [this] { Run(skippAction); });
  CancelButton.onClick.Connect(*this, [this] { Run(cancelAction); });
}

void FakeAdsPanel::Init(const std::string& message, Action finish, Action cancel, Action skip,
                        Action closeAction) {
  fakeAdevertText.SetText(message);
  finishAction = std::move(finish);
  cancelAction = std::move(cancel);
  skippAction = std::move(skip);
  close = std::move(closeAction);
  // An interstitial's fake ad passes no actions, so both of these buttons are hidden and the close
  // button is the way out.
  CancelButton.SetActive(static_cast<bool>(cancelAction));
  SkippButton.SetActive(static_cast<bool>(skippAction));
}

void FakeAdsPanel::Run(const Action& action) const {
  // Copies, since either may show the next fake ad and replace them.
  const Action chosen = action;
  const Action closing = close;
  if (chosen) chosen();
  if (closing) closing();
}

}  // namespace verdantOrb
