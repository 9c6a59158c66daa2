/*
 * Covers the way from an XML table to the text on screen: choosing a language, building keys from
 * elements, joining the news table to the interface table, and picking the plural form of a count.
 * Most tests write small tables to a temporary folder and read them through a fresh QTextSource.
 * The manager test goes through the scene's shared instance instead, and the last test reads the
 * tables the game ships with.
 */
#include "core/localization/Plural.h"
#include "core/localization/QLocalizationManager.h"
#include "engine/files/SettingsStore.h"
#include "engine/files/Xml.h"
#include "engine/host/Host.h"
#include "support/EngineTest.h"

namespace verdantOrb::QTools {
namespace {

using testing::IsEmpty;

/// Text sources over tables of the test's own.
class LocalizationTest : public testing_support::EngineTest {
 protected:
  // Resources are looked up in the temporary folder from here on, so a test sees just the tables
  // it writes.
  LocalizationTest() { host.resourceFolder = tables.path; }

  // Tables have to be written before a source first needs them, as it loads its texts then and
  // keeps them.
  void WriteTable(std::string_view name, std::string_view elements) {
    tables.Write(fmt::format("text/{}.xml", name),
                 fmt::format("<?xml version=\"1.0\"?>\n<Table>\n{}\n</Table>\n", elements));
  }

  QTextSource& Source(std::string_view news = {}) { return Spawn<QTextSource>("Ui", std::string(news)); }

  testing_support::TempFolder tables;
};

// A stored number wins over the device: 0 and below give Russian, 1 English, 2 and above German.
// With nothing stored the device's locale decides, and one without a table language, such as fr,
// gives English.
TEST_F(LocalizationTest, TheStoredSettingDecidesTheLanguageElseTheDevice) {
  WriteTable("Ui", R"(<hello EN="Hello" RU="Privet" DE="Hallo"/>)");
  struct Case {
    std::optional<int> stored;
    const char* locale;
    const char* text;
  };
  const Case cases[] = {
      {0, "en", "Privet"}, {-3, "de", "Privet"}, {1, "de", "Hello"},   {2, "en", "Hallo"},
      {7, "ru", "Hallo"},  {{}, "de", "Hallo"},  {{}, "ru", "Privet"}, {{}, "fr", "Hello"},
  };
  for (const auto& [stored, locale, text] : cases) {
    // Settings outlive a source, so they are cleared for each case; the new source made below has
    // no language loaded from the case before.
    Settings().DeleteAll();
    if (stored) Settings().SetInt("language", *stored);
    host.locale = locale;
    EXPECT_EQ(Source().GetLocalText("hello"), text) << locale << " " << stored.value_or(-99);
  }
}

// The first element has an id besides its languages, so every key in this table is the element's
// name plus an id. That is why "title" alone finds nothing, and why the second "shop" is a
// duplicate that is ignored.
TEST_F(LocalizationTest, TheFirstElementGivesTheShapeAndTheFirstTextOfAKeyStays) {
  WriteTable("Ui", R"(
    <title id="menu" EN="Menu &amp; more" RU="Menu RU" DE=""/>
    <title id="shop" EN="Shop" RU="Shop RU" DE="Laden"/>
    <title id="shop" EN="Second shop" RU="Second shop RU" DE="Zweiter Laden"/>
    <plain id="x" EN="Only English"/>)");
  host.locale = "de";
  QTextSource& source = Source();
  EXPECT_THAT(source.GetLocalText("title"), IsEmpty());
  const std::string menu[] = {"menu"}, shop[] = {"shop"}, x[] = {"x"};
  EXPECT_EQ(source.GetLocalText("title", menu), "Menu &amp; more");  // Empty in German; escaped as written.
  EXPECT_EQ(source.GetLocalText("title", shop), "Laden");
  EXPECT_THAT(source.GetLocalText("plain", x), IsEmpty());  // No German attribute at all.
  // Counted are menu and shop: the duplicate adds nothing, and the element without a German
  // attribute is left out.
  EXPECT_EQ(source.KeysTotal(), 2);
}

// Both tables feed one set of keys, and the interface table comes first. A bare "close" in both
// keeps the interface text, while "close" with a kind is a different key and so does not clash.
TEST_F(LocalizationTest, NewsTextsJoinWithoutReplacingInterfaceTexts) {
  WriteTable("Ui", R"(<close EN="Close" RU="Zakryt" DE="Schliessen"/>)");
  WriteTable("News", R"(
    <storm kind="weather" EN="Storm" RU="Shtorm" DE="Sturm"/>
    <close kind="weather" EN="News close" RU="News close" DE="News close"/>
    <close EN="Bare news close" RU="-" DE="-"/>)");
  host.locale = "de";
  QTextSource& source = Source("News");
  const std::string weather[] = {"weather"}, none[] = {""};
  EXPECT_EQ(source.GetLocalText("storm", weather), "Sturm");
  EXPECT_EQ(source.GetLocalText("close"), "Schliessen");
  EXPECT_EQ(source.GetLocalText("close", weather), "News close");
  EXPECT_EQ(source.GetLocalText("close", none), "-");  // A missing extra key counts as empty.
}

// The first element has no DE, so German is not a language of this table, even though the second
// element offers one. Asking for it gives English for all keys.
TEST_F(LocalizationTest, ALanguageTheTableLacksFallsBackToEnglish) {
  WriteTable("Ui", R"(<hello EN="Hello" RU="Privet"/><bye EN="Bye" RU="Poka" DE="Tschuess"/>)");
  QTextSource& source = Source();
  // With this off, the language passed to ChangeLanguage is the one taken; left on, as in the next
  // test, the stored setting overrides it.
  source.runtimeLanguageDefinition = false;
  source.ChangeLanguage("DE");
  EXPECT_EQ(source.Language(), "EN");
  EXPECT_EQ(source.GetLocalText("bye"), "Bye");
  source.ChangeLanguage("RU");
  EXPECT_EQ(source.GetLocalText("bye"), "Poka");
}

TEST_F(LocalizationTest, ChangeLanguageReloadsAtOnceAndTheStoredSettingWins) {
  WriteTable("Ui", R"(<hello EN="Hello" RU="Privet" DE="Hallo"/><bye EN="Bye" RU="Poka" DE="Tschuess"/>)");
  QTextSource& source = Source();
  // Nothing is loaded until a text or a language is asked for, so a new source counts no keys.
  EXPECT_EQ(source.KeysTotal(), 0);
  Settings().SetInt("language", 0);
  source.ChangeLanguage("DE");
  EXPECT_TRUE(source.IsInited());
  EXPECT_EQ(source.Language(), "RU");
  // Texts can also be read by position, in the order of the table; a position outside it, on
  // either side, gives an empty text.
  EXPECT_EQ(source.GetLocalText(0), "Privet");
  EXPECT_EQ(source.GetLocalText(1), "Poka");
  EXPECT_THAT(source.GetLocalText(2), IsEmpty());
  EXPECT_THAT(source.GetLocalText(-1), IsEmpty());
}

// Without a manager in the scene, the first Instance() makes one under its automatic name, and
// later calls return that same object. It holds both tables, hence two keys.
TEST_F(LocalizationTest, TheManagerIsFoundOrMadeOncePerScene) {
  WriteTable("Localization", R"(<hello EN="Hello" RU="Privet" DE="Hallo"/>)");
  WriteTable("LocalizationNews", R"(<storm EN="Storm" RU="Shtorm" DE="Sturm"/>)");
  QLocalizationManager& made = QLocalizationManager::Instance();
  EXPECT_EQ(made.node.name, QLocalizationManager::kAutoName);
  EXPECT_EQ(made.KeysTotal(), 2);
  EXPECT_EQ(&QLocalizationManager::Instance(), &made);

  // A scene that brings its own manager has it found rather than a second one made, which the
  // node's name proves.
  Scenes().Register("placed", [](Node& root) { root.AddChild("Texts").Add<QLocalizationManager>(); });
  Scenes().Load("placed");
  RunFrames();
  QLocalizationManager& placed = QLocalizationManager::Instance();
  EXPECT_EQ(placed.node.name, "Texts");
  EXPECT_EQ(placed.GetLocalText("storm"), "Storm");
}

// Russian goes by the last digits: 1 is One and 2 to 4 are Few, but 11 to 14 are Many, so 21 is
// One while 111 is Many. The other languages have One for 1 alone, and an unknown code follows
// them. The sign is ignored, and INT64_MIN is there because its magnitude does not fit the type.
TEST(PluralTest, EachLanguageHasItsFormsOfACount) {
  using enum PluralForm;
  struct Case {
    int64_t count;
    PluralForm english, russian;
  };
  const Case cases[] = {
      {0, Many, Many},    {1, One, One},      {2, Many, Few},          {4, Many, Few},    {5, Many, Many},
      {11, Many, Many},   {12, Many, Many},   {14, Many, Many},        {20, Many, Many},  {21, Many, One},
      {22, Many, Few},    {25, Many, Many},   {101, Many, One},        {111, Many, Many}, {112, Many, Many},
      {122, Many, Few},   {1001, Many, One},  {-1, One, One},          {-3, Many, Few},   {20000, Many, Many},
      {21001, Many, One}, {24563, Many, Few}, {INT64_MIN, Many, Many},
  };
  for (const auto& [count, english, russian] : cases) {
    EXPECT_EQ(PluralFormOf("EN", count), english) << count;
    EXPECT_EQ(PluralFormOf("DE", count), english) << count;
    EXPECT_EQ(PluralFormOf("RU", count), russian) << count;
    EXPECT_EQ(PluralFormOf("FR", count), english) << count;
  }
}

// The word is looked up as the key with _one, _few or _many added, then as the key alone. The
// number takes the place of {0}, its digits grouped in threes by no-break spaces so that a line
// cannot break inside it. With no text found, the number stands by itself.
TEST_F(LocalizationTest, ACountReadsItsWordInItsFormWithGroupedDigits) {
  WriteTable("Ui", R"(
    <coin_one EN="{0} coin" RU="{0} moneta" DE="{0} Muenze"/>
    <coin_few EN="{0} coins" RU="{0} monety" DE="{0} Muenzen"/>
    <coin_many EN="{0} coins" RU="{0} monet" DE="{0} Muenzen"/>
    <times EN="x{0}" RU="x{0}" DE="x{0}"/>
    <pcs EN="pcs" RU="sht" DE="Stk"/>)");
  QTextSource& source = Source();
  source.runtimeLanguageDefinition = false;
  // Kept as a named string because it looks like an ordinary space in the source and in a failure
  // message.
  const std::string nbsp = "\u00A0";
  struct Case {
    const char* language;
    const char* key;
    int64_t count;
    std::string text;
  };
  const Case cases[] = {
      {"EN", "coin", 1, "1 coin"},
      {"EN", "coin", 2, "2 coins"},
      {"DE", "coin", 1, "1 Muenze"},
      {"DE", "coin", 0, "0 Muenzen"},
      {"RU", "coin", 1, "1 moneta"},
      {"RU", "coin", 2, "2 monety"},
      {"RU", "coin", 5, "5 monet"},
      {"RU", "coin", 11, "11 monet"},
      {"RU", "coin", 21, "21 moneta"},
      {"RU", "coin", 111, "111 monet"},
      {"RU", "coin", 21001, "21" + nbsp + "001 moneta"},
      {"EN", "coin", 1234567, "1" + nbsp + "234" + nbsp + "567 coins"},
      {"RU", "times", 20000, "x20" + nbsp + "000"},  // A key without forms serves every count.
      {"DE", "pcs", 3, "3 Stk"},                     // A word without a place for the number follows it.
      {"EN", "missing", 7, "7"},
  };
  for (const auto& [language, key, count, text] : cases) {
    source.ChangeLanguage(language);
    EXPECT_EQ(CountText(source, key, count), text) << language << " " << key << " " << count;
  }
}

/// The tables that ship with the game.
using ShippedTextTest = testing_support::EngineTest;

TEST_F(ShippedTextTest, EveryTextIsThereInEveryLanguage) {
  for (const char* table : {"text/Localization.xml", "text/LocalizationNews.xml"}) {
    const XmlElement root = LoadXml(table, XmlEntities::Keep);
    // An empty table would skip the loop below and pass without checking a single text.
    ASSERT_FALSE(root.children.empty()) << table;
    for (const auto& element : root.children) {
      for (const char* code : {"EN", "RU", "DE"}) {
        // A missing attribute comes back as a null pointer, so both that and an empty text are
        // reported, with the element's place in the table.
        const std::string* text = element.Find(code);
        EXPECT_TRUE(text && !text->empty()) << element.place << " " << element.name << " " << code;
      }
    }
  }
  EXPECT_EQ(QLocalizationManager::Instance().GetLocalText("close"), "Close");
}

}  // namespace
}  // namespace verdantOrb::QTools
