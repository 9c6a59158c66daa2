// What a device has recorded of the game's reports: the analytics events of its data folder, with their
// properties in the order they were sent, and the statistics of its settings store.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace journeys {

using OrderedJson = nlohmann::ordered_json;

struct RecordedEvent {
  std::string name;
  /// The properties as sent, in their order.
  OrderedJson properties;
};

/// Every event of "analytics.jsonl", oldest first, leaving out those named in `ignored`.
inline std::vector<RecordedEvent> RecordedEvents(const std::filesystem::path& dataFolder,
                                                 const std::set<std::string>& ignored = {}) {
  std::vector<RecordedEvent> events;
  std::ifstream log(dataFolder / "analytics.jsonl");
  for (std::string line; std::getline(log, line);) {
    const OrderedJson entry = OrderedJson::parse(line, nullptr, false);
    if (!entry.is_object() || !entry.contains("event")) continue;
    RecordedEvent event{entry["event"].get<std::string>(), entry.value("properties", OrderedJson::object())};
    if (!ignored.contains(event.name)) events.push_back(std::move(event));
  }
  return events;
}

/// The events after the first `skip` of them.
inline std::vector<RecordedEvent> After(std::vector<RecordedEvent> events, std::size_t skip) {
  events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(std::min(skip, events.size())));
  return events;
}

/// One property that an event must carry, at its place: its key and a test of its value.
struct Property {
  std::string key;
  std::function<bool(const OrderedJson&)> matches;
  std::string shown;
};

inline Property Is(const std::string& key, const OrderedJson& value) {
  return {key, [value](const OrderedJson& sent) { return sent == value; }, value.dump()};
}

/// A day number sent between the day before the action and the day after it.
inline Property DayBetween(const std::string& key, int first, int last) {
  return {key,
          [first, last](const OrderedJson& sent) {
            return sent.is_number_integer() && sent.get<int>() >= first && sent.get<int>() <= last;
          },
          "a day from " + std::to_string(first) + " to " + std::to_string(last)};
}

/// A float sent as a JSON number, equal to the value to the float's own precision.
inline Property Near(const std::string& key, float value) {
  return {key,
          [value](const OrderedJson& sent) {
            return sent.is_number() &&
                   std::abs(sent.get<double>() - value) <= 1e-6 * std::max(1.0, std::abs(double{value}));
          },
          std::to_string(value)};
}

inline Property Number(const std::string& key) {
  return {key, [](const OrderedJson& sent) { return sent.is_number(); }, "a number"};
}

inline Property Whole(const std::string& key) {
  return {key, [](const OrderedJson& sent) { return sent.is_number_integer(); }, "a whole number"};
}

/// An event as it must be recorded: its name and its properties in order; the version always ends it.
struct ExpectedEvent {
  std::string name;
  std::vector<Property> properties;
};

/// The recorded events must be exactly the expected ones, in order, each with exactly its properties in
/// order.
inline void ExpectEvents(const std::vector<RecordedEvent>& recorded,
                         const std::vector<ExpectedEvent>& expected) {
  std::vector<std::string> recordedNames;
  std::vector<std::string> expectedNames;
  for (const auto& event : recorded) recordedNames.push_back(event.name);
  for (const auto& event : expected) expectedNames.push_back(event.name);
  ASSERT_THAT(recordedNames, testing::ElementsAreArray(expectedNames));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const RecordedEvent& sent = recorded[i];
    const ExpectedEvent& wanted = expected[i];
    std::vector<std::string> keys;
    for (const auto& [key, value] : sent.properties.items()) keys.push_back(key);
    std::vector<std::string> wantedKeys;
    for (const Property& property : wanted.properties) wantedKeys.push_back(property.key);
    wantedKeys.push_back("APP_VERSION");
    EXPECT_THAT(keys, testing::ElementsAreArray(wantedKeys)) << "event " << i << " " << sent.name;
    for (const Property& property : wanted.properties) {
      if (!sent.properties.contains(property.key)) continue;
      EXPECT_TRUE(property.matches(sent.properties[property.key]))
          << "event " << i << " " << sent.name << ": " << property.key << " is "
          << sent.properties[property.key].dump() << ", not " << property.shown;
    }
    if (sent.properties.contains("APP_VERSION")) {
      EXPECT_TRUE(sent.properties["APP_VERSION"].is_string()) << sent.name;
    }
  }
}

/// A statistic as the settings store wrote it at the end of the game; 0 when it is absent.
inline int StoredStatistic(const std::filesystem::path& dataFolder, const std::string& name) {
  std::ifstream file(dataFolder / "settings.json");
  const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
  if (!settings.is_object() || !settings.contains(name)) return 0;
  return settings[name].get<int>();
}

}  // namespace journeys
