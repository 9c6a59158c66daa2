/*
 * Checks LoadLayout, which turns an XML layout into a tree of widgets under a parent. One test
 * loads a shipped layout and measures the placed widgets; the others write their own XML through
 * Load, which also switches the host to a resource folder of the test's own. Components placed in
 * that folder show how a Use element lays its attributes and children over what it refers to.
 * Faults come back through ErrorOf as text that starts with file and line.
 */
#include "engine/files/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutFile.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::StartsWith;

/// Layouts read from resources of the test's own, with the shipped theme and logo, and two components.
class LayoutFileTest : public testing_support::EngineTest {
 protected:
  // Load later makes this folder the resource folder, so the shipped files are copied while the
  // shipped folder is still in use.
  LayoutFileTest() {
    for (const char* shipped : {"ui/theme.json", "art/logo.svg"})
      resources.Write(shipped, ReadResource(shipped));
    resources.Write("ui/components/Chip.xml", R"(<Button name="chip" style="card" w="120" h="48" text="Chip">
  <Image name="badge" icon="★"/>
</Button>)");
    // A component whose root is itself a Use, so attributes pass through two levels before they
    // reach the button.
    resources.Write("ui/components/WideChip.xml", R"(<Use src="Chip" w="200" look="title"/>)");
    // Refers to itself, and so must end in an error and not in endless loading.
    resources.Write("ui/components/Loop.xml", R"(<Use src="Loop"/>)");
  }

  Widget& Load(std::string_view xml) {
    // Switching here and not in the constructor lets a test that calls LoadLayout directly still
    // read the shipped layouts.
    host.resourceFolder = resources.path;
    resources.Write("ui/test.xml", xml);
    return LoadLayout("test", canvas.Root());
  }

  // Only a ResourceError becomes text; another exception fails the test. A layout that loads by
  // mistake gives "no error", which matches none of the expected texts.
  std::string ErrorOf(std::string_view xml) {
    try {
      Load(xml);
    } catch (const ResourceError& error) {
      return error.what();
    }
    return "no error";
  }

  testing_support::TempFolder resources;
  Canvas& canvas = Spawn<Canvas>();
};

TEST_F(LayoutFileTest, TheConsentLayoutBuildsItsWidgetsAndPlacesThem) {
  Widget& window = LoadLayout("PolicyScreen", canvas.Root());
  EXPECT_EQ(window.name, "PolicyWindow");
  EXPECT_TRUE(window.blocksPointer);
  auto& portrait = window.Find<Panel>("windowPortrait");
  // The window is built switched off, yet Find reaches it and the widgets inside. It must be
  // switched on before its areas are measured below.
  EXPECT_FALSE(portrait.IsActiveSelf());
  // Compares addresses: the panel must refer to the theme's own entry, not to a copy that looks
  // alike.
  EXPECT_EQ(portrait.Style(), &Theme::Current().Panel("sheet"));
  auto& content = portrait.Find<Widget>("content");
  EXPECT_EQ(content.arrange, Arrange::Column);
  EXPECT_EQ(content.padding, Vec4(30, 24, 30, 30));
  EXPECT_EQ(content.spacing, 16);
  auto& logo = portrait.Find<Image>("logo");
  EXPECT_EQ(logo.Picture(), "art/logo.svg");
  EXPECT_FALSE(logo.IsMissing());
  EXPECT_EQ(portrait.Find<Label>("mainText").align, TextStyle::Align::Left);
  EXPECT_FALSE(portrait.Find<Label>("headerText").wraps);
  auto& ok = portrait.Find<Button>("okButton");
  EXPECT_EQ(ok.Style(), &Theme::Current().Panel("go"));
  EXPECT_EQ(window.Find<Widget>("windowLandscape/column").grow, 1);

  // 468 by 600 in the middle; inside the padding the card takes what the logo, title and button leave.
  portrait.SetActive(true);
  canvas.LayOutNow();
  EXPECT_EQ(portrait.Area(), (Rect{{36, 180}, {504, 780}}));
  // The padding moves the left edge from 36 to 66, the right from 504 to 474 and the top from 180
  // to 204. The logo is then 150 high.
  EXPECT_EQ(logo.Area(), (Rect{{66, 204}, {474, 354}}));
  // The bottom padding puts the button's end at 750. The button is 68 high and starts at 682, and
  // the spacing of 16 ends the card at 666.
  EXPECT_EQ(portrait.Find<Widget>("windowImage").Area(), (Rect{{66, 426}, {474, 666}}));
  EXPECT_EQ(ok.Area(), (Rect{{66, 682}, {474, 750}}));
  // The button itself must be found, not a child lying over its centre.
  EXPECT_EQ(canvas.WidgetAt(ok.Area().Center()), &ok);
}

class Gauge : public Widget {};

TEST_F(LayoutFileTest, AUseLaysItsAttributesAndChildrenOverTheComponent) {
  // The factory only adds the widget and returns it. The loader applies name and size afterwards,
  // as the timer's 48 by 48 shows. The element must be registered before Load meets it.
  RegisterWidget("Gauge", [](Node& parent) -> Widget& { return parent.AddChild<Gauge>(); });
  Widget& shop = Load(R"(<Widget name="shop" layout="row" spacing="8">
  <Use src="Chip" name="buyButton" key="buy"><Label name="note" text="new"/></Use>
  <Use src="WideChip" name="sellButton" h="64"/>
  <Gauge name="timer" w="48" h="48"/>
</Widget>)");
  auto& buy = shop.Find<Button>("buyButton");
  // The Use gives no size, so the component's own 120 by 48 stays.
  EXPECT_EQ(buy.size, Vec2(120, 48));
  EXPECT_EQ(buy.Style(), &Theme::Current().Panel("card"));
  EXPECT_EQ(buy.Find<Image>("badge").Icon(), "★");
  EXPECT_EQ(buy.Find<Label>("label").Key(), "buy");
  // The children of the Use join those of the component: the badge is still there beside the note.
  EXPECT_EQ(buy.Find<Label>("note").Text(), "new");

  // A component that uses another: both uses count, the outer one last.
  auto& sell = shop.Find<Button>("sellButton");
  // Chip gives 120 by 48, WideChip makes the width 200, and the outer Use makes the height 64.
  EXPECT_EQ(sell.size, Vec2(200, 64));
  EXPECT_EQ(sell.Find<Label>("label").Text(), "Chip");
  EXPECT_EQ(shop.Find<Gauge>("timer").size, Vec2(48));
}

TEST_F(LayoutFileTest, AnErrorNamesTheFileTheLineAndTheRule) {
  struct Case {
    const char* xml;
    const char* error;
  };
  const Case cases[] = {
      {"<Widget>\n  <Blob/>\n</Widget>", "ui/test.xml:2: unknown element <Blob>"},
      {"<Widget>\n  <Label\n    colour=\"#fff\"/>\n</Widget>",
       "ui/test.xml:2: <Label> has no attribute colour"},
      {"<Widget w=\"12px\"/>", "ui/test.xml:1: w=\"12px\" must hold numbers"},
      {"<Widget\n h=\"nan\"/>", "ui/test.xml:1: h=\"nan\" must hold numbers"},
      {"<Widget margin=\"1 2 3\"/>", "ui/test.xml:1: margin=\"1 2 3\" must be one, two or four numbers"},
      {"<Widget layout=\"grid\" columns=\"2.5\"/>", "ui/test.xml:1: columns=\"2.5\" must be a whole number"},
      {"<Widget layout=\"stack\"/>", "ui/test.xml:1: layout=\"stack\" is not known"},
      {"<Widget>\n\n  <Image src=\"art/none.png\"/>\n</Widget>",
       "ui/test.xml:3: there is no picture art/none.png"},
      {"<Label textAlign=\"middle\"/>", "ui/test.xml:1: textAlign=\"middle\" is not known"},
      {"<Label wrap=\"yes\"/>", "ui/test.xml:1: wrap=\"yes\" must be true or false"},
      {"<Panel style=\"glass\"/>", "ui/test.xml:1: ui/theme.json has no panel \"glass\""},
      {"<Button look=\"huge\"/>", "ui/test.xml:1: ui/theme.json has no text \"huge\""},
      {"<Widget>\n  <Use src=\"Nothing\"/>\n</Widget>", "ui/test.xml:2: there is no component Nothing"},
      {"<Widget>\n  <Use src=\"Chip\" w=\"wide\"/>\n</Widget>",
       "ui/test.xml:2: w=\"wide\" must hold numbers"},
      {"<Widget>\n  <Use name=\"chip\"/>\n</Widget>", "ui/test.xml:2: Use needs src"},
      {"<Use src=\"Loop\"/>", "ui/components/Loop.xml:1: components use each other without end"},
      {"<Widget>\n  <Label>\n</Widget>", "ui/test.xml:3: "},
  };
  // Only the start is compared, so the unclosed Label case fixes the place and leaves the parser's
  // wording open.
  for (const auto& [xml, error] : cases) EXPECT_THAT(ErrorOf(xml), StartsWith(error)) << xml;
}

}  // namespace
}  // namespace engine
