// Every text key that the code, the layouts and the configuration use is in the shipped tables, in English,
// Russian and German, with the same placeholders, and no text is a stand-in.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/files/Xml.h"
#include "platform/ads/DeviceAds.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

namespace fs = std::filesystem;
using engine::XmlElement;

constexpr const char* kCodes[] = {"EN", "RU", "DE"};

/// A key and where it is used, such as "config/items.json" or "src/screens/end/ScreenWin.h:22".
struct Use {
  std::string key;
  std::string where;
};

/// Every element of the shipped tables: the interface table, the news table, and the tips table when it is
/// there.
std::vector<XmlElement> LoadTables() {
  std::vector<XmlElement> elements;
  for (const char* table : {"Localization", "LocalizationNews", "LocalizationTips"}) {
    const std::string name = fmt::format("text/{}.xml", table);
    if (!engine::FileExists(engine::ResourcePath(name))) continue;
    for (auto& element : engine::LoadXml(name, engine::XmlEntities::Keep).children) {
      elements.push_back(std::move(element));
    }
  }
  return elements;
}

/// The first element of each key wins, as in the game.
std::map<std::string, const XmlElement*> ByKey(const std::vector<XmlElement>& elements) {
  std::map<std::string, const XmlElement*> texts;
  for (const auto& element : elements) texts.try_emplace(element.name, &element);
  return texts;
}

/// The names of the resources below a folder of them that end in `extension`, in a fixed order.
std::vector<std::string> ResourcesIn(std::string_view folder, std::string_view extension) {
  const fs::path top = engine::ResourcePath("");
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(engine::ResourcePath(folder))) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      names.push_back(fs::relative(entry.path(), top).generic_string());
    }
  }
  std::ranges::sort(names);
  return names;
}

// Layouts: the `key` of a label or a button.
void LayoutKeys(std::vector<Use>& uses) {
  for (const std::string& name : ResourcesIn("ui", ".xml")) {
    const auto visit = [&](auto& self, const XmlElement& element) -> void {
      if (const std::string* key = element.Find("key")) uses.push_back({*key, element.place});
      for (const auto& child : element.children) self(self, child);
    };
    visit(visit, engine::LoadXml(name));
  }
}

/// The fields of configuration records that hold text keys: those named for a key, the shop's texts,
/// the notification texts, the tips' messages and the news halves. An empty key shows no text.
bool IsTextKeyField(std::string_view name) {
  static const std::set<std::string_view> kOthers = {
      "productTitle", "productDescr", "productHelperDescr", "pushText", "message", "partOne", "partTwo"};
  return name.starts_with("key") || name.starts_with("Key") || name.ends_with("Key") ||
         kOthers.contains(name);
}

void ConfigKeys(std::vector<Use>& uses) {
  for (const std::string& name : ResourcesIn("config", ".json")) {
    const auto json = nlohmann::json::parse(engine::ReadResource(name), nullptr, true, true);
    const auto visit = [&](auto& self, const nlohmann::json& value, bool holdsKeys) -> void {
      if (value.is_string() && holdsKeys) {
        if (!value.get<std::string>().empty()) uses.push_back({value.get<std::string>(), name});
      } else if (value.is_array()) {
        for (const auto& item : value) self(self, item, holdsKeys);
      } else if (value.is_object()) {
        for (const auto& [field, member] : value.items()) self(self, member, IsTextKeyField(field));
      }
    };
    visit(visit, json, false);
  }
}

/// The game's own sources, with whole-line comments blanked so that examples in them count for nothing.
std::vector<std::pair<std::string, std::string>> Sources() {
  const fs::path top = fs::path(VERDANT_SOURCE_FOLDER);
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::recursive_directory_iterator(top)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    const std::string name = fs::relative(path, top).generic_string();
    if (name.starts_with("engine/")) continue;  // The engine knows no key of the game.
    std::string text = *engine::ReadFile(path);
    static const std::regex kComment(R"((^|\n)[ \t]*//[^\n]*)");
    text = std::regex_replace(text, kComment, "$1");
    files.emplace_back("src/" + name, std::move(text));
  }
  std::ranges::sort(files);
  return files;
}

std::string Place(const std::string& file, const std::string& text, std::ptrdiff_t at) {
  return fmt::format("{}:{}", file, 1 + std::count(text.begin(), text.begin() + at, '\n'));
}

/// The calls that look a key up or give it to a label.
constexpr const char* kCall = R"(\b(?:GetLocalText|FindLocalText|SetKey|Localised|Text)\(\s*)";

// Code: a literal given to a lookup, or the literal of a field or constant named for a key ("keyTitle",
// "kKeyBlockPlanet", "msgError", "pushText", "kRestoredText").
void CodeKeys(std::vector<Use>& uses) {
  static const std::regex kField(
      R"re(\b(?:k?[Kk]ey\w*|msg\w*|push\w*Text|k[A-Z]\w*Text)\s*(?:=|\{)\s*"([^"]*)")re");
  static const std::regex kLookup(std::string(kCall) + R"re("([^"]*)")re");
  for (const auto& [file, text] : Sources()) {
    for (const std::regex* rule : {&kField, &kLookup}) {
      for (std::sregex_iterator it(text.begin(), text.end(), *rule), end; it != end; ++it) {
        uses.push_back({(*it)[1].str(), Place(file, text, it->position())});
      }
    }
  }
}

/// Keys that the code puts together from a format, by the format: the keys that the rule behind it gives.
const std::map<std::string, std::vector<std::string>>& BuiltKeyRules() {
  static const auto kRules = [] {
    std::map<std::string, std::vector<std::string>> rules;
    // The advertising hints, numbered from 1.
    for (const char* format : {"ads_hint_{}_title", "ads_hint_{}_text"}) {
      for (int hint = 1; hint <= DeviceAds::kHints; ++hint) {
        rules[format].push_back(fmt::format(fmt::runtime(format), hint));
      }
    }
    return rules;
  }();
  return kRules;
}

/// The formats of keys put together where a key is looked up, or a key joined with `+` there (none).
std::vector<Use> BuiltKeyFormats() {
  static const std::regex kFormat(std::string(kCall) + R"re(fmt::format\(\s*"([^"]*)")re");
  static const std::regex kJoined(std::string(kCall) + R"([^;\n]*\+\s*")");
  std::vector<Use> formats;
  for (const auto& [file, text] : Sources()) {
    for (std::sregex_iterator it(text.begin(), text.end(), kFormat), end; it != end; ++it) {
      formats.push_back({(*it)[1].str(), Place(file, text, it->position())});
    }
    for (std::sregex_iterator it(text.begin(), text.end(), kJoined), end; it != end; ++it) {
      formats.push_back({"a key joined with +", Place(file, text, it->position())});
    }
  }
  return formats;
}

void BuiltKeys(std::vector<Use>& uses) {
  for (const auto& [format, keys] : BuiltKeyRules()) {
    for (const std::string& key : keys) uses.push_back({key, "built as " + format});
  }
}

std::set<std::string> PlaceholdersOf(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d+\})");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), kPlaceholder), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

/// Why a text cannot be shown as it stands, or nothing.
std::optional<std::string> FaultOf(const XmlElement& element) {
  const std::string* english = element.Find("EN");
  if (!english) return "no EN";
  for (const char* code : kCodes) {
    const std::string* text = element.Find(code);
    if (!text || text->empty()) return fmt::format("no {} text", code);
    if (PlaceholdersOf(*text) != PlaceholdersOf(*english)) {
      return fmt::format("{} has other placeholders than EN: \"{}\"", code, *text);
    }
    // A brace outside a placeholder breaks the formatting, an entity would show as written.
    const std::string bare = std::regex_replace(*text, std::regex(R"(\{\d+\})"), "");
    if (bare.find_first_of("{}&<>") != std::string::npos) return fmt::format("{} holds a stray mark", code);
    static const std::regex kFiller(R"(TODO|FIXME|Lorem|ipsum|\?\?\?|^\s*text\s*$|^\s*\.\.\.\s*$)",
                                    std::regex::icase);
    // A key that is a plain word ("Buy") may read as itself; one like "Event3" or "tip_next" may not.
    const bool isWordKey = element.name.find_first_of("_0123456789") == std::string::npos;
    if (std::regex_search(*text, kFiller) || (*text == element.name && !isWordKey)) {
      return fmt::format("{} is filler", code);
    }
  }
  // Every Russian text is written in Russian, not left in English; a text of marks and numbers alone
  // ("×{0}") is the same in every language.
  static const std::regex kLetter("[A-Za-z]");
  const bool hasWords =
      std::regex_search(std::regex_replace(*english, std::regex(R"(\{\d+\})"), ""), kLetter);
  if (hasWords && element.Find("RU")->find("\xD0") == std::string::npos &&
      element.Find("RU")->find("\xD1") == std::string::npos) {
    return "RU has no Russian letter";
  }
  return std::nullopt;
}

class TextsTest : public testing_support::EngineTest {
 protected:
  std::vector<XmlElement> elements = LoadTables();
  std::map<std::string, const XmlElement*> texts = ByKey(elements);

  /// The key itself, or for a counted text the element of its first form.
  const XmlElement* Find(const std::string& key) const {
    for (const std::string& name : {key, key + "_one"}) {
      if (const auto found = texts.find(name); found != texts.end()) return found->second;
    }
    return nullptr;
  }
};

TEST_F(TextsTest, EveryKeyInUseIsThereInEveryLanguageWithTheSamePlaceholders) {
  const std::pair<const char*, void (*)(std::vector<Use>&)> sources[] = {{"layouts", LayoutKeys},
                                                                         {"configuration", ConfigKeys},
                                                                         {"code", CodeKeys},
                                                                         {"keys built by code", BuiltKeys}};
  for (const auto& [what, collect] : sources) {
    std::vector<Use> uses;
    collect(uses);
    EXPECT_THAT(uses, testing::Not(testing::IsEmpty())) << "no key found in the " << what;
    for (const Use& use : uses) {
      const XmlElement* found = Find(use.key);
      if (!found) {
        ADD_FAILURE() << use.where << ": no table has the key \"" << use.key << "\"";
      } else if (const auto fault = FaultOf(*found)) {
        ADD_FAILURE() << use.where << ": \"" << use.key << "\": " << *fault;
      }
    }
  }
}

TEST_F(TextsTest, EveryKeyThatCodePutsTogetherHasItsRule) {
  std::set<std::string> usedFormats;
  for (const Use& format : BuiltKeyFormats()) {
    usedFormats.insert(format.key);
    EXPECT_TRUE(BuiltKeyRules().contains(format.key))
        << format.where << ": the key \"" << format.key
        << "\" is put together, and the texts test has no rule for it";
  }
  for (const auto& [format, keys] : BuiltKeyRules()) {
    EXPECT_TRUE(usedFormats.contains(format)) << "no code puts \"" << format << "\" together any more";
  }
}

// A count reads its word in the form for that count, so a counted text has every form, each with the
// place of the number.
TEST_F(TextsTest, EveryCountedTextHasEachFormWithItsNumber) {
  int counted = 0;
  for (const auto& [key, element] : texts) {
    if (!key.ends_with("_one")) continue;
    ++counted;
    const std::string word = key.substr(0, key.size() - 4);
    for (const char* form : {"_one", "_few", "_many"}) {
      const auto found = texts.find(word + form);
      if (found == texts.end()) {
        ADD_FAILURE() << "\"" << word << "\" has no form " << form;
        continue;
      }
      for (const char* code : kCodes) {
        const std::string* text = found->second->Find(code);
        EXPECT_TRUE(text && text->find("{0}") != std::string::npos) << word << form << " " << code;
      }
    }
  }
  EXPECT_GT(counted, 0);
}

TEST_F(TextsTest, EveryTextOfTheTablesCanBeShownAsItStands) {
  ASSERT_THAT(elements, testing::Not(testing::IsEmpty()));
  for (const XmlElement& element : elements) {
    if (const auto fault = FaultOf(element))
      ADD_FAILURE() << element.place << ": \"" << element.name << "\": " << *fault;
  }
}

}  // namespace
}  // namespace verdantOrb
