// The texts of one language, by key, read from the interface table and the news table.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Common.h"

namespace verdantOrb::QTools {

inline constexpr std::string_view DEFAULT_LANGUAGE_CODE = "EN";

/// A table is an XML document whose root holds one element per text, named by its key. Its first element
/// tells the table's shape: its attributes "EN", "RU" and "DE" are languages, and any others are extra
/// keys, whose values every element adds to its key. Texts stay in their escaped form ("&amp;").
class QTextSource : public Component {
 public:
  /// The element name first, then the values of the extra keys.
  class Key {
   public:
    Key(std::string key) : allKeys{std::move(key)} {}                 // NOLINT(google-explicit-constructor)
    Key(std::vector<std::string> keys) : allKeys(std::move(keys)) {}  // NOLINT(google-explicit-constructor)

    const std::vector<std::string>& AllKeys() const { return allKeys; }
    /// "[first], second, third".
    std::string ToString() const;
    bool operator==(const Key&) const = default;

   private:
    std::vector<std::string> allKeys;
  };

  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  /// Names of text resources without their folder and extension: "Localization" is "text/Localization.xml".
  explicit QTextSource(std::string resource = {}, std::string resourceNews = {});

  /// Loads the tables first when needed. The empty text when the key is missing.
  std::string GetLocalText(std::string_view key);
  std::string GetLocalText(std::string_view key, std::span<const std::string> moreKeys);
  /// None when the key is missing.
  std::optional<std::string> FindLocalText(std::string_view key);
  /// The text at that place in the order of loading; the empty text outside the range.
  std::string GetLocalText(int index);
  /// 0 before loading.
  int KeysTotal() const { return static_cast<int>(texts.size()); }

  /// Takes the code whether or not the table has it, and loads again at once.
  void ChangeLanguage(std::string code);
  /// Does nothing when the tables are loaded and it is not `forced`.
  void Init(bool forced);
  bool IsInited() const { return inited; }
  /// The code of the texts loaded, such as "EN".
  const std::string& Language() const { return language; }
  /// The language codes of the interface table.
  const std::vector<std::string>& LanguageCodes() const { return languageCodes; }

  /// Device language to code; any other gives DEFAULT_LANGUAGE_CODE.
  static const std::map<std::string, std::string, std::less<>> SystemLanguagesToCodes;

  std::string resource;
  /// Empty for none.
  std::string resourceNews;
  /// Chooses the language at each load from the device language and the stored setting "language".
  bool runtimeLanguageDefinition = true;

 protected:
  /// After each load.
  virtual void OnLoaded() {}

 private:
  std::string DefinedLanguage() const;
  void Read(std::string_view name, bool isInterface);
  const std::string* Find(const Key& key);

  std::string language;
  std::vector<std::string> languageCodes;
  /// The first text with a key stays.
  std::unordered_map<Key, size_t, KeyHash> dictionary;
  std::vector<std::string> texts;
  bool inited = false;
};

}  // namespace verdantOrb::QTools
