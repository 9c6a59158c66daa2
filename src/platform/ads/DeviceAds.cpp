/*
 * Plays the part of an ad network with cards and a banner built from layouts. A load waits a
 * moment, then sets a flag or shows the banner and reports back; a show uses up that flag, so each
 * one needs a new load. Both kinds of card share one set of widgets, and shownCard tells which is
 * up and keeps a second from opening over it. Closing goes through CloseCard, which restores the
 * sound before it reports.
 */
#include "platform/ads/DeviceAds.h"

#include <fmt/format.h>

#include "core/localization/QLocalizationManager.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutFile.h"
#include "services/ads/UpdateBannerZone.h"

namespace verdantOrb {
namespace {

/// Above the screens and their toasts, below the developer's screenshot.
constexpr int kAdsOrder = Canvas::kDefaultOrder + 200;
/// The banner shows its next hint after this many seconds.
constexpr float kBannerTurnSeconds = 30;

std::string Text(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

}  // namespace

// The widgets are found once and kept as pointers; the three buttons all lead to CloseCard, and
// OpenCard and CountDown choose which of them can be seen.
void DeviceAds::OnCreate() {
  auto& canvas = node.Add<Canvas>(kAdsOrder);
  banner = &LoadLayout("DeviceAdBanner", canvas.Root());
  bannerText = &banner->Find<Label>("bannerText");
  card = &LoadLayout("DeviceAdCard", canvas.Root());
  hintTitle = &card->Find<Label>("hintTitle");
  hintText = &card->Find<Label>("hintText");
  countdownText = &card->Find<Label>("countdownText");
  closeButton = &card->Find<Button>("closeButton");
  skipButton = &card->Find<Button>("skipButton");
  collectButton = &card->Find<Button>("collectButton");
  banner->SetActive(false);
  card->SetActive(false);
  closeButton->onClick.Connect(*this, [this] { CloseCard(); });
  skipButton->onClick.Connect(*this, [this] { CloseCard(); });
  collectButton->onClick.Connect(*this, [this] { CloseCard(); });
}

void DeviceAds::Initialize(const std::string&) {}

// A density-independent pixel is 1/160 inch, so 2 pixels per unit make 320 dots per inch.
float DeviceAds::DotsPerInch() const { return 160 * Device().viewport.PixelsPerUnit(); }

void DeviceAds::Report(const Action& report) {
  if (report) report();
}

// The action is taken by value so that it lives in the routine through the wait. It is called
// unchecked and must not be empty.
Routine DeviceAds::LoadLater(Action done) {
  co_await RealSeconds(kLoadSeconds);
  done();
}

void DeviceAds::LoadBanner(const std::string&, const AdRequest&, BannerReports reports) {
  bannerReports = std::move(reports);
  StartRoutine(LoadLater([this] {
    // The report wants pixels while the widget is sized in units: at 320 dots per inch, 50 * 320 /
    // 160 gives 100 pixels.
    const float heightPixels = kBannerDp * DotsPerInch() / 160;
    banner->size.y = kBannerDp;
    banner->SetActive(true);
    // Starts at the full turn, so the next update puts up a hint at once instead of after 30
    // seconds.
    bannerSeconds = kBannerTurnSeconds;
    if (bannerReports.loaded) bannerReports.loaded(heightPixels);
  }));
}

void DeviceAds::LoadInterstitial(const std::string&, const AdRequest&, InterstitialReports reports) {
  interstitial = std::move(reports);
  isInterstitialLoaded = false;
  StartRoutine(LoadLater([this] {
    isInterstitialLoaded = true;
    if (interstitial.loadFinished) interstitial.loadFinished(true);
  }));
}

void DeviceAds::LoadRewarded(const std::string&, const AdRequest&) {
  // A new load withdraws an ad that was ready until the wait is over.
  isRewardedLoaded = false;
  StartRoutine(LoadLater([this] {
    isRewardedLoaded = true;
    Report(rewarded.loaded);
  }));
}

void DeviceAds::ShowInterstitial() {
  // Without a loaded ad, or under another card, nothing opens and nothing is reported.
  if (!isInterstitialLoaded || shownCard) return;
  isInterstitialLoaded = false;
  OpenCard(CardKind::Interstitial);
  Report(interstitial.opening);
}

bool DeviceAds::ShowRewarded() {
  if (!isRewardedLoaded || shownCard) return false;
  isRewardedLoaded = false;
  OpenCard(CardKind::Rewarded);
  Report(rewarded.opening);
  Report(rewarded.started);
  // Started last, once the card is up and its opening and start have been reported.
  StartRoutine(CountDown());
  return true;
}

void DeviceAds::OpenCard(CardKind kind) {
  shownCard = kind;
  isRewardEarned = false;
  // Read before the mute below, since CloseCard puts this volume back.
  foundVolume = Sounds().ListenerVolume();
  overlay.Open();
  Sounds().SetListenerVolume(0);
  ShowHint(*hintTitle, *hintText);
  const bool isRewarded = kind == CardKind::Rewarded;
  closeButton->SetActive(!isRewarded);
  skipButton->SetActive(isRewarded);
  collectButton->SetActive(false);
  countdownText->SetActive(isRewarded);
  card->SetActive(true);
}

// Counts in real time because the game's time stands still under the card. It shows 5, 4, 3, 2, 1
// and grants the reward after the fifth second. If no rewarded card is up when a second has
// passed, it ends without the reward.
Routine DeviceAds::CountDown() {
  for (int left = static_cast<int>(kRewardSeconds); left > 0; --left) {
    // The pattern is translated text known only at run time, hence fmt::runtime; a malformed one
    // throws.
    countdownText->SetText(fmt::format(fmt::runtime(Text("ads_reward_in")), left));
    co_await RealSeconds(1);
    if (shownCard != CardKind::Rewarded) co_return;
  }
  isRewardEarned = true;
  countdownText->SetText(Text("ads_reward_earned"));
  skipButton->SetActive(false);
  collectButton->SetActive(true);
  Report(rewarded.rewarded);
}

void DeviceAds::CloseCard() {
  if (!shownCard) return;
  // Copied before the reset, as the report at the end depends on it. By then the card is gone, so
  // the listener may show another ad.
  const CardKind kind = *shownCard;
  shownCard.reset();
  card->SetActive(false);
  overlay.Close();
  Sounds().SetListenerVolume(foundVolume);
  Report(kind == CardKind::Rewarded ? rewarded.closed : interstitial.closed);
}

void DeviceAds::BackKey() {
  // During the countdown the key does nothing, and the skip button is the way out.
  if (shownCard == CardKind::Interstitial || isRewardEarned) CloseCard();
}

// The counter is shared with the banner and wraps from 6 to 1: 0 gives 1, 5 gives 6, 6 gives 1.
void DeviceAds::ShowHint(Label& title, Label& text) {
  // In turn rather than by chance, so that ads draw nothing from the game's random numbers.
  const int hint = nextHint = nextHint % kHints + 1;
  title.SetKey(fmt::format("ads_hint_{}_title", hint));
  text.SetKey(fmt::format("ads_hint_{}_text", hint));
}

void DeviceAds::OnUpdate() {
  const float inset = Device().viewport.bottomInset / Device().viewport.PixelsPerUnit();
  // The last inset starts at -1, which no real inset equals, so the first update reports it. This
  // comes before the banner check because the zone needs it with no banner up.
  if (inset != lastBottomInset) {
    lastBottomInset = inset;
    UpdateBannerZone::Instance().AddSafeAreaZone(inset);
  }
  if (!banner->IsActiveSelf()) return;
  bannerSeconds += Clock().RealDelta();
  if (bannerSeconds < kBannerTurnSeconds) return;
  bannerSeconds = 0;
  nextHint = nextHint % kHints + 1;
  bannerText->SetKey(fmt::format("ads_hint_{}_title", nextHint));
}

}  // namespace verdantOrb
