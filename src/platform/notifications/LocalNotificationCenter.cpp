/*
 * Keeps one channel and a list of plans in memory and writes both to the file after each change.
 * The constructor restores them. Update, meant to run every frame, delivers the plans that are
 * due, moves repeating ones to a future time and drops the rest.
 */
#include "platform/notifications/LocalNotificationCenter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/host/Host.h"

namespace verdantOrb {
namespace {

using engine::DateTime;
using nlohmann::json;

engine::Path FilePath() { return engine::Device().dataFolder / LocalNotificationCenter::kFileName; }

json ToJson(const NotificationChannel& channel) {
  return {{"id", channel.id},
          {"name", channel.name},
          {"description", channel.description},
          {"importance", channel.importance},
          {"canBypassDnd", channel.canBypassDnd},
          {"canShowBadge", channel.canShowBadge},
          {"enableLights", channel.enableLights},
          {"enableVibration", channel.enableVibration},
          {"lockScreenVisibility", channel.lockScreenVisibility}};
}

// at() throws on a missing key, so a single absent field sends the constructor to its damaged-file
// path instead of yielding a half-filled channel. PlanFrom works the same way.
NotificationChannel ChannelFrom(const json& value) {
  return {.id = value.at("id"),
          .name = value.at("name"),
          .description = value.at("description"),
          .importance = value.at("importance"),
          .canBypassDnd = value.at("canBypassDnd"),
          .canShowBadge = value.at("canShowBadge"),
          .enableLights = value.at("enableLights"),
          .enableVibration = value.at("enableVibration"),
          .lockScreenVisibility = value.at("lockScreenVisibility")};
}

json ToJson(const NotificationPlan& plan) {
  return {{"title", plan.title},
          {"text", plan.text},
          {"smallIcon", plan.smallIcon},
          {"largeIcon", plan.largeIcon},
          {"fireTime", plan.fireTime.ToBinary()},
          {"repeatHours", plan.repeatHours},
          {"shouldAutoCancel", plan.shouldAutoCancel},
          {"number", plan.number},
          {"channelId", plan.channelId}};
}

NotificationPlan PlanFrom(const json& value) {
  return {.title = value.at("title"),
          .text = value.at("text"),
          .smallIcon = value.at("smallIcon"),
          .largeIcon = value.at("largeIcon"),
          .fireTime = DateTime::FromBinary(value.at("fireTime").get<int64_t>()),
          .repeatHours = value.at("repeatHours"),
          .shouldAutoCancel = value.at("shouldAutoCancel"),
          .number = value.at("number"),
          .channelId = value.at("channelId")};
}

}  // namespace

LocalNotificationCenter::LocalNotificationCenter() {
  const auto text = engine::ReadFile(FilePath());
  if (!text) return;
  try {
    const json saved = json::parse(*text);
    // The channel may be absent from the file, but the plans may not: without that key at()
    // throws.
    if (saved.contains("channel")) channel = ChannelFrom(saved.at("channel"));
    for (const json& plan : saved.at("plans")) plans.push_back(PlanFrom(plan));
  } catch (const json::exception& error) {
    engine::Log::Warning("{} is damaged ({}); it is kept aside", kFileName, error.what());
    engine::KeepAside(FilePath());
    // The channel and some plans may have loaded before the exception, so both are reset.
    channel = {};
    plans.clear();
  }
}

void LocalNotificationCenter::Save() {
  // The explicit array keeps the key present when there are no plans, which the constructor relies
  // on.
  json saved{{"channel", ToJson(channel)}, {"plans", json::array()}};
  for (const NotificationPlan& plan : plans) saved["plans"].push_back(ToJson(plan));
  writer.Start(FilePath(), saved.dump(2) + '\n');
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& newChannel) {
  channel = newChannel;
  Save();
}

void LocalNotificationCenter::CancelAll() {
  plans.clear();
  Save();
}

// Plans are not compared, so scheduling the same one twice delivers it twice. One whose time has
// already passed goes out at the next Update.
void LocalNotificationCenter::Schedule(const NotificationPlan& notification) {
  plans.push_back(notification);
  Save();
}

void LocalNotificationCenter::Deliver(const NotificationPlan& notification, bool isInBackground) {
  ++delivered;
  if (isInBackground) engine::Device().FlashWindow();
  engine::Log::Info("Notification on {}: {}: {}", notification.channelId, notification.title,
                    notification.text);
}

void LocalNotificationCenter::Update() {
  const bool isInBackground = engine::Engine::Current().IsInBackground();
  // A plan that fell due while the program was away is delivered on the first frame back.
  const bool wasInBackgroundBefore = std::exchange(wasInBackground, isInBackground);
  const bool wasAway = isInBackground || wasInBackgroundBefore;
  const DateTime now = engine::Device().WallClock();
  bool hasChanged = false;
  for (NotificationPlan& plan : plans) {
    if (plan.fireTime > now) continue;
    Deliver(plan, wasAway);
    hasChanged = true;
    const double period = static_cast<double>(plan.repeatHours) * 3600;
    if (period > 0) {
      // Skips every missed time at once, so a long absence gives one delivery. With repeatHours 24
      // and a plan due 50 hours ago, floor(50 / 24) + 1 = 3 periods, which puts the next time 22
      // hours ahead. The + 1 keeps the result later than now even when the plan is due at this
      // very moment.
      const double periods = std::floor((now - plan.fireTime) / period) + 1;
      plan.fireTime = plan.fireTime.AddSeconds(periods * period);
    }
  }
  // Must follow the loop: repeating plans have moved past now by then, so those still due are the
  // delivered ones without a positive period.
  const auto fired = std::erase_if(plans, [&](const NotificationPlan& plan) { return plan.fireTime <= now; });
  if (hasChanged || fired > 0) Save();
}

}  // namespace verdantOrb
