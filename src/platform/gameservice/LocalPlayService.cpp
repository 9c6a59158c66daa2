/*
 * Acts as the social platform on the device. Each request with a callback goes through Answer,
 * which has a LocalAnswers component run it after kAnswerSeconds. Sign-in state is therefore
 * judged when the answer runs, not when the request is made. Save writes the sign-in flag and the
 * progress map, and the constructor reads the same two keys back.
 */
#include "platform/gameservice/LocalPlayService.h"

#include <nlohmann/json.hpp>

#include "core/screens/GUIController.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneTree.h"
#include "platform/gameservice/ScreenServiceAchievements.h"

namespace verdantOrb {
namespace {

constexpr double kComplete = 100;

engine::Path FilePath() { return Device().dataFolder / LocalPlayService::kFileName; }

}  // namespace

// Both parameters are taken by value so that the coroutine's frame owns them during the wait, when
// the caller's arguments are gone.
Routine LocalAnswers::Deliver(double realSeconds, Action answer) {
  co_await RealSeconds(realSeconds);
  answer();
}

LocalPlayService::LocalPlayService()
    : answers(Scenes().Root().AddChild("LocalPlayService").Add<LocalAnswers>()) {
  const auto text = engine::ReadFile(FilePath());
  if (!text) return;
  try {
    const auto json = nlohmann::json::parse(*text);
    hasSignedInBefore = json.value("hasSignedIn", false);
    const nlohmann::json kept = json.value("progress", nlohmann::json::object());
    for (const auto& [id, value] : kept.items()) {
      // A stored value outside the range is pulled in, so 140 loads as 100.
      progress[id] = std::clamp(value.get<double>(), 0.0, kComplete);
    }
  } catch (const nlohmann::json::exception& error) {
    Log::Warning("{} is damaged ({}); it is kept aside", kFileName, error.what());
    engine::KeepAside(FilePath());
    // Entries read before the exception are already in the map, so a half-finished load is undone
    // here.
    progress.clear();
    hasSignedInBefore = false;
  }
}

LocalPlayService::~LocalPlayService() {
  if (LocalAnswers* courier = answers.Get()) {
    // Pending answers capture this object, so they must be stopped before it goes away.
    courier->StopRoutines();
    courier->node.Destroy();
  }
}

void LocalPlayService::Answer(Action answer) {
  // Once the courier is gone the answer is dropped, and its callback never runs.
  if (LocalAnswers* courier = answers.Get()) courier->Later(kAnswerSeconds, std::move(answer));
}

void LocalPlayService::Save() {
  nlohmann::json json{{"hasSignedIn", hasSignedInBefore}, {"progress", progress}};
  writer.Start(FilePath(), json.dump(2) + '\n');
}

void LocalPlayService::Activate(bool) { isActive = true; }

void LocalPlayService::Authenticate(bool silent, std::function<void(bool)> done) {
  Answer([this, silent, done = std::move(done)] {
    isSignedIn = isActive && (!silent || hasSignedInBefore);
    if (isSignedIn && !hasSignedInBefore) {
      hasSignedInBefore = true;
      Save();
    }
    if (done) done(isSignedIn);
  });
}

void LocalPlayService::LoadAchievements(
    std::function<void(std::vector<GameServices::PlatformAchievement>)> done) {
  Answer([this, done = std::move(done)] {
    std::vector<GameServices::PlatformAchievement> list;
    if (isSignedIn) {
      // Just ids with reported progress are in the map, so an achievement never reported is
      // missing from the list, not listed as incomplete.
      for (const auto& [id, value] : progress) list.push_back({.id = id, .completed = value >= kComplete});
    }
    if (done) done(std::move(list));
  });
}

void LocalPlayService::ReportProgress(const std::string& serviceId, double newProgress,
                                      std::function<void(bool)> done) {
  Answer([this, serviceId, newProgress, done = std::move(done)] {
    const bool isTaken = isSignedIn && std::isfinite(newProgress);
    if (isTaken) {
      double& kept = progress[serviceId];
      // A new id starts at 0. With 60 kept, a report of 40 leaves 60 and a report of 130 gives
      // 100.
      kept = std::max(kept, std::clamp(newProgress, 0.0, kComplete));
      Save();
    }
    if (done) done(isTaken);
  });
}

double LocalPlayService::Progress(const std::string& serviceId) const {
  const auto found = progress.find(serviceId);
  return found == progress.end() ? 0 : found->second;
}

void LocalPlayService::ShowAchievementsUI() {
  if (!GUIController::IsAwake()) return;
  GUIController& screens = GUIController::Instance();
  if (screens.FoundScreen<ScreenServiceAchievements>()) screens.ShowScreen<ScreenServiceAchievements>(false);
}

}  // namespace verdantOrb
