/*
 * Tests the three ways a label gets its text from the tables: a component that fills its label
 * once, a tool that rewrites its list of labels whenever the language changes, and a key set on
 * the label itself. The labels read the scene's shared manager, so the tables carry the file names
 * it loads. Components are set up before frames run, since they write their texts when they start.
 */
#include "core/data/DataManager.h"
#include "core/localization/GUILocalizationTool.h"
#include "core/localization/QLocalizationManager.h"
#include "core/localization/QLocalizeMe.h"
#include "engine/files/Resources.h"
#include "engine/files/SettingsStore.h"
#include "support/EngineTest.h"

namespace verdantOrb::QTools {
namespace {

/// Labels over a table of the test's own, read by the scene's manager.
class LocalizedLabelsTest : public testing_support::EngineTest {
 protected:
  LocalizedLabelsTest() {
    tables.Write("text/Localization.xml", R"(<Table>
      <level EN="Level" RU="Uroven" DE="Stufe"/>
      <template EN="Level {lvl}" RU="-" DE="-"/>
      <coins EN="coins" RU="monet" DE="Muenzen"/>
    </Table>)");
    tables.Write("text/LocalizationNews.xml", R"(<Table><storm EN="Storm" RU="Shtorm" DE="Sturm"/></Table>)");
    // The folder replaces the whole resource folder, so the theme has to be copied in as well, and
    // read before the switch on the next line.
    tables.Write("ui/theme.json", ReadResource("ui/theme.json"));
    host.resourceFolder = tables.path;
  }

  Label& AddLabel() { return Scenes().Root().AddChild<Label>(); }

  testing_support::TempFolder tables;
};

// Without substitutes the code is a key; with them it is itself the template, and every occurrence
// of each place is replaced by a special result or a looked-up text. "{n} {c}" thus takes 7 from
// the registered function and "coins" from the table. A blank or empty place is passed over, and a
// missing key leaves nothing in its place.
TEST_F(LocalizedLabelsTest, QLocalizeMeFillsATemplateOrAKeyOnce) {
  QLocalizeMe::Substitute::RegisterSpecial("count", [] { return std::string("7"); });
  struct Case {
    std::string code;
    std::vector<QLocalizeMe::Substitute> substitutes;
    std::string text;
  };
  const Case cases[] = {
      {"level", {}, "Level"},
      {"missing", {}, ""},
      {"{lvl}: {lvl}!", {{"{lvl}", "level"}}, "Level: Level!"},
      {"template", {{"{lvl}", "level"}}, "template"},  // The template is not looked up.
      {"{n} {c}", {{"{n}", "count"}, {"{c}", "coins"}}, "7 coins"},
      {"a b", {{" ", "coins"}, {"", "coins"}}, "a b"},
      {"x", {{"x", "missing"}}, ""},
  };
  // Texts are compared after the frames have run, because the components do not write before they
  // start.
  std::vector<std::pair<Label*, std::string>> shown;
  for (const auto& [code, substitutes, text] : cases) {
    Label& label = AddLabel();
    auto& localizeMe = label.Add<QLocalizeMe>();
    localizeMe.code = code;
    localizeMe.substitutes = substitutes;
    shown.emplace_back(&label, text);
  }
  Scenes().Root().AddChild().Add<QLocalizeMe>().code = "level";  // No label: nothing happens.
  RunFrames();
  for (const auto& [label, text] : shown) EXPECT_EQ(label->Text(), text);

  // Registering an empty function removes the entry. The table is static, so an entry left behind
  // would reach later tests.
  QLocalizeMe::Substitute::RegisterSpecial("count", {});
  EXPECT_FALSE(QLocalizeMe::Substitute::SpecialResults.contains("count"));
}

TEST_F(LocalizedLabelsTest, TheToolWritesItsLabelsAtStartAndOnEveryLanguageChange) {
  auto& tool = Scenes().Root().AddChild().Add<GUILocalizationTool>();
  Label& plain = AddLabel();
  Label& rich = AddLabel();
  LocalizedText entry;
  entry.key = "level";
  entry.text = plain;
  tool.localizedTexts.push_back(entry);
  LocalizedTextMP richEntry;
  richEntry.key = "coins";
  richEntry.text = rich;
  tool.localizedTextMPs.push_back(richEntry);
  RunFrames();
  EXPECT_EQ(plain.Text(), "Level");
  EXPECT_EQ(rich.Text(), "coins");

  // No frame runs between the change and the checks, so the new texts must arrive within this
  // call.
  DataManager::Instance().SetLanguage(TypeLanguageEnum::German, false);
  EXPECT_EQ(plain.Text(), "Stufe");
  EXPECT_EQ(rich.Text(), "Muenzen");
}

TEST_F(LocalizedLabelsTest, LabelsThatNameAKeyFollowTheManager) {
  // The key is set while no manager exists yet; the label takes its text once Instance() has made
  // one.
  Label& label = AddLabel();
  label.SetKey("level");
  QLocalizationManager::Instance();
  EXPECT_EQ(label.Text(), "Level");
  // The stored setting has to agree with the language asked for, since it would otherwise win over
  // it.
  Settings().SetInt("language", 0);
  QLocalizationManager::Instance().ChangeLanguage("RU");
  EXPECT_EQ(label.Text(), "Uroven");
  label.SetKey("missing");
  EXPECT_TRUE(label.IsKeyMissing());
}

}  // namespace
}  // namespace verdantOrb::QTools
