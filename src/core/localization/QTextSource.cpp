/*
 * Loads two XML tables into one list of texts and a dictionary from key to place in that list.
 * Lookups by key or by index call Init first, so the first of them loads the tables and later ones
 * reuse them. A load settles the language, clears the old texts, reads the interface table and
 * then the news table, and calls OnLoaded.
 */
#include "core/localization/QTextSource.h"

#include <algorithm>

#include "engine/files/SettingsStore.h"
#include "engine/files/Xml.h"
#include "engine/host/Host.h"

namespace verdantOrb::QTools {
namespace {

constexpr std::string_view kKnownCodes[] = {"EN", "RU", "DE"};

bool IsLanguageCode(std::string_view name) {
  return std::ranges::find(kKnownCodes, name) != std::end(kKnownCodes);
}

std::string ResourceNameOf(std::string_view table) { return fmt::format("text/{}.xml", table); }

}  // namespace

const std::map<std::string, std::string, std::less<>> QTextSource::SystemLanguagesToCodes = {
    {"en", "EN"}, {"ru", "RU"}, {"de", "DE"}};

std::string QTextSource::Key::ToString() const {
  if (allKeys.empty()) return "[]";
  std::string text = "[" + allKeys.front() + "]";
  for (size_t i = 1; i < allKeys.size(); ++i) text += ", " + allKeys[i];
  return text;
}

size_t QTextSource::KeyHash::operator()(const Key& key) const {
  size_t hash = 19;
  for (const auto& part : key.AllKeys()) hash = hash * 31 + std::hash<std::string>{}(part);
  return hash;
}

QTextSource::QTextSource(std::string resource, std::string resourceNews)
    : resource(std::move(resource)), resourceNews(std::move(resourceNews)) {}

std::string QTextSource::GetLocalText(std::string_view key) {
  const std::string* text = Find(Key(std::string(key)));
  return text ? *text : std::string();
}

std::string QTextSource::GetLocalText(std::string_view key, std::span<const std::string> moreKeys) {
  std::vector<std::string> parts{std::string(key)};
  parts.insert(parts.end(), moreKeys.begin(), moreKeys.end());
  const std::string* text = Find(Key(std::move(parts)));
  return text ? *text : std::string();
}

std::optional<std::string> QTextSource::FindLocalText(std::string_view key) {
  const std::string* text = Find(Key(std::string(key)));
  return text ? std::optional(*text) : std::nullopt;
}

std::string QTextSource::GetLocalText(int index) {
  // Must come before the range test, as KeysTotal() is 0 until the tables are loaded.
  Init(false);
  return index >= 0 && index < KeysTotal() ? texts[index] : std::string();
}

void QTextSource::ChangeLanguage(std::string code) {
  language = std::move(code);
  inited = false;
  Init(false);
}

void QTextSource::Init(bool forced) {
  if (inited && !forced) return;
  if (runtimeLanguageDefinition) language = DefinedLanguage();
  dictionary.clear();
  texts.clear();
  // The interface table goes first: it fixes the language that the news is read in, and its text
  // wins where both have a key.
  Read(resource, true);
  if (!resourceNews.empty()) Read(resourceNews, false);
  // Set before OnLoaded, so that lookups made from there find the tables loaded instead of
  // starting another load.
  inited = true;
  OnLoaded();
}

std::string QTextSource::DefinedLanguage() const {
  const SettingsStore& settings = Settings();
  if (settings.HasKey("language")) {
    const int stored = settings.GetInt("language");
    return stored < 1 ? "RU" : stored == 1 ? "EN" : "DE";
  }
  const auto device = SystemLanguagesToCodes.find(Device().locale);
  return device != SystemLanguagesToCodes.end() ? device->second : std::string(DEFAULT_LANGUAGE_CODE);
}

void QTextSource::Read(std::string_view name, bool isInterface) {
  const XmlElement table = LoadXml(ResourceNameOf(name), XmlEntities::Keep);
  std::vector<std::string> extraKeys;
  if (isInterface) languageCodes.clear();
  if (!table.children.empty()) {
    for (const auto& attribute : table.children.front().attributes) {
      if (!IsLanguageCode(attribute.name)) {
        extraKeys.push_back(attribute.name);
      } else if (isInterface) {
        languageCodes.push_back(attribute.name);
      }
    }
  }
  // A language that the table's first element lacks gives way to English here, for both tables.
  if (isInterface && std::ranges::find(languageCodes, language) == languageCodes.end()) {
    language = DEFAULT_LANGUAGE_CODE;
  }

  dictionary.reserve(dictionary.size() + table.children.size());
  for (const auto& element : table.children) {
    // An element without the attribute is left out, so its key counts as missing; an empty
    // attribute takes the English text.
    const std::string* text = element.Find(language);
    if (!text) continue;
    if (text->empty()) {
      const std::string* english = element.Find(DEFAULT_LANGUAGE_CODE);
      if (english) text = english;
    }
    std::vector<std::string> parts{element.name};
    // An absent extra key still adds an empty part, so every key of a table has the same number of
    // parts. Lookups must give them in the order of the first element's attributes.
    for (const auto& extraKey : extraKeys) {
      const std::string* value = element.Find(extraKey);
      parts.push_back(value ? *value : std::string());
    }
    // The place is the list's size before the push, and a duplicate key adds to neither, so places
    // and texts stay in step.
    if (dictionary.try_emplace(Key(std::move(parts)), texts.size()).second) texts.push_back(*text);
  }
}

// The pointer returned leads into `texts` and dies at the next load, so callers copy the text at
// once.
const std::string* QTextSource::Find(const Key& key) {
  Init(false);
  const auto found = dictionary.find(key);
  return found == dictionary.end() ? nullptr : &texts[found->second];
}

}  // namespace verdantOrb::QTools
