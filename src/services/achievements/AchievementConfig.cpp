/*
 * Turns configured achievements into text, finds one by its name and checks the list. Validate
 * sets the rules that the achievements controller builds on, such as positive limits and unique
 * service ids.
 */
#include "services/achievements/AchievementConfig.h"

#include <set>

#include "core/helpers/StringParser.h"
#include "core/localization/QLocalizationManager.h"

namespace verdantOrb {

namespace {

/// A number in groups of three whose groups stay on one line: a line never breaks inside it.
std::string Unbroken(int64_t value) {
  std::string text;
  // A space becomes a no-break space, which takes more than one byte in UTF-8, so strings are
  // appended instead of characters.
  for (const char c : StringParser::GetMoneyStringFormat(value))
    text += c == ' ' ? "\u00a0" : std::string(1, c);
  return text;
}

}  // namespace

std::string DescriptionOf(const AchievementInfo& info) {
  return Format(QTools::QLocalizationManager::Instance().GetLocalText(info.DescriptionKey),
                Unbroken(info.Limit), Unbroken(info.HelperValue));
}

const AchievementInfo* AchievementConfig::TryGetValue(const std::string& id) const {
  const auto name = ParseEnum<AchievementNames>(id);
  if (!name) return nullptr;
  for (const AchievementInfo& info : Achievements) {
    if (info.Id == *name) return &info;
  }
  return nullptr;
}

void AchievementConfig::Validate(const engine::ConfigRules& rules) const {
  std::set<AchievementNames> ids;
  std::set<std::string> serviceIds;
  for (const AchievementInfo& info : Achievements) {
    rules.Require(ids.insert(info.Id).second, "achievement " + NameOf(info.Id) + " is listed twice");
    // The controller divides by the limit to get a share of progress, so zero must not pass.
    rules.Require(info.Limit > 0, "the limit of " + NameOf(info.Id) + " must be positive");
    rules.Require(info.Reward >= 0, "the reward of " + NameOf(info.Id) + " must not be negative");
    // An empty id fails before the insert is tried. Uniqueness matters because the controller
    // matches the service's answers to achievements by this id.
    rules.Require(!info.GooglePlayServiceId.empty() && serviceIds.insert(info.GooglePlayServiceId).second,
                  "the service id of " + NameOf(info.Id) + " must be given and unique");
  }
}

}  // namespace verdantOrb
