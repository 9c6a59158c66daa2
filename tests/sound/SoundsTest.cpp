// Every clip that the code, the layouts and the configuration name has a recipe, every recipe is played
// somewhere, and what is synthesised from the recipes keeps the limits of a sound: no clipping, brief effects
// that start and end in silence, and loops of a minute or more that close their seam without a click.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Measure.h"
#include "Recipe.h"
#include "engine/files/Resources.h"
#include "engine/files/Xml.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The files below a folder that end in one of the extensions, in a fixed order.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::set<std::string>& extensions) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && extensions.contains(entry.path().extension().string())) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

/// The recipes by clip name.
std::map<std::string, fs::path> Recipes() {
  std::map<std::string, fs::path> recipes;
  for (const fs::path& file : FilesIn(fs::path(VERDANT_RESOURCE_SOURCE) / "sound", {".json"})) {
    recipes[file.stem().string()] = file;
  }
  return recipes;
}

/// Each clip name in use, with one of the places that use it.
using Uses = std::map<std::string, std::string>;

/// A field of the code named for a clip or a sound, given a literal, or a literal played at once.
void CodeClips(Uses& uses) {
  static const std::regex kField(R"re(\b\w*(?:Clip|clip|Sound)\w*\s*(?:=|\{)\s*"([^"]*)")re");
  static const std::regex kPlay(R"re(\bPlay(?:Music)?\(\s*"([^"]*)")re");
  static const std::regex kComment(R"((^|\n)[ \t]*//[^\n]*)");
  const fs::path top(VERDANT_SOURCE_FOLDER);
  for (const fs::path& file : FilesIn(top, {".h", ".cpp"})) {
    const std::string name = fs::relative(file, top).generic_string();
    if (name.starts_with("engine/")) continue;  // The engine names no clip of the game.
    const std::string text = std::regex_replace(ReadText(file), kComment, "$1");
    for (const std::regex* rule : {&kField, &kPlay}) {
      for (std::sregex_iterator it(text.begin(), text.end(), *rule), end; it != end; ++it) {
        uses.try_emplace((*it)[1].str(), "src/" + name);
      }
    }
  }
}

/// The `sound` of a layout's button; "none" plays nothing.
void LayoutClips(Uses& uses) {
  const fs::path top = engine::ResourcePath("");
  for (const fs::path& file : FilesIn(engine::ResourcePath("ui"), {".xml"})) {
    const std::string name = fs::relative(file, top).generic_string();
    const auto visit = [&](auto& self, const engine::XmlElement& element) -> void {
      const std::string* sound = element.Find("sound");
      if (sound && *sound != "none") uses.try_emplace(*sound, element.place);
      for (const auto& child : element.children) self(self, child);
    };
    visit(visit, engine::LoadXml(name));
  }
}

/// A configuration field named for a clip or a sound, such as "openScreenAudioClip" or the theme's
/// "clickSound".
void ConfigClips(Uses& uses) {
  std::vector<fs::path> files = FilesIn(engine::ResourcePath("config"), {".json"});
  files.push_back(engine::ResourcePath("ui/theme.json"));
  for (const fs::path& file : files) {
    const auto json = nlohmann::json::parse(ReadText(file), nullptr, true, true);
    const auto visit = [&](auto& self, const nlohmann::json& value, bool holdsClip) -> void {
      if (value.is_string() && holdsClip && !value.get<std::string>().empty()) {
        uses.try_emplace(value.get<std::string>(), file.filename().string());
      } else if (value.is_array()) {
        for (const auto& item : value) self(self, item, holdsClip);
      } else if (value.is_object()) {
        for (const auto& [field, member] : value.items()) {
          self(self, member, field.ends_with("Clip") || field.ends_with("Sound"));
        }
      }
    };
    visit(visit, json, false);
  }
}

/// The resources are found through the running engine.
class SoundsTest : public testing_support::EngineTest {};

TEST_F(SoundsTest, EveryClipInUseHasARecipeAndEveryRecipeIsPlayed) {
  Uses uses;
  CodeClips(uses);
  LayoutClips(uses);
  ConfigClips(uses);
  // The rules find what the game plays: the click of every button and the music at least.
  ASSERT_TRUE(uses.contains("click"));
  ASSERT_TRUE(uses.contains("music"));
  const auto recipes = Recipes();
  for (const auto& [clip, where] : uses) {
    EXPECT_TRUE(recipes.contains(clip)) << "\"" << clip << "\" has no recipe; used in " << where;
  }
  for (const auto& [clip, recipe] : recipes) {
    EXPECT_TRUE(uses.contains(clip)) << recipe.filename() << " is played nowhere";
  }
}

TEST_F(SoundsTest, WhatIsSynthesisedKeepsTheLimits) {
  int loops = 0;
  for (const auto& [clip, recipe] : Recipes()) {
    const bool isLoop = sound::ReadRecipe(ReadText(recipe)).loops;
    loops += isLoop ? 1 : 0;
    const sound::Measures measures =
        sound::Measure(sound::ReadWav(engine::ResourcePath("sound/" + clip + ".wav")), isLoop);
    EXPECT_THAT(sound::Faults(measures, isLoop), testing::IsEmpty()) << clip;
  }
  EXPECT_GE(loops, 1);
}

// The rules catch what they are for, on samples made to break them.
TEST_F(SoundsTest, TheLimitsCatchClippingAClickAtTheSeamAndAnEffectThatDoesNotFadeOut) {
  const auto sine = [](size_t count, double cycles, double level) {
    sound::Samples samples{22050, {}};
    for (size_t i = 0; i < count; ++i) {
      samples.values.push_back(
          static_cast<float>(level * std::sin(2 * std::numbers::pi * cycles * i / count)));
    }
    return samples;
  };
  const size_t minute = 22050 * 61;
  // Whole cycles close the seam; a quarter of a cycle more ends at the crest, a jump of half the swing.
  EXPECT_THAT(sound::Faults(sound::Measure(sine(minute, 6100, 0.5), true), true), testing::IsEmpty());
  EXPECT_THAT(sound::Faults(sound::Measure(sine(minute, 6100.25, 0.5), true), true),
              testing::Contains("jumps at the seam"));
  EXPECT_THAT(sound::Faults(sound::Measure(sine(22050, 440, 1.0), false), false),
              testing::Contains("peaks too near full scale"));
  EXPECT_THAT(sound::Faults(sound::Measure(sine(22050, 440.25, 0.5), false), false),
              testing::Contains("does not end in silence"));
}

}  // namespace
