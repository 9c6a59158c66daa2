/*
 * Plays the first start of the game with simulated taps, key presses and waits, and checks what
 * the player gets to see. The fixture's data folder is the device's storage, so a second game
 * opened on the same folder stands for a restart. The restart tests give the first game a scope of
 * its own, which ends it before the second one starts.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/ui/Label.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace {

using playtest::Playtest;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ConsentJourney : public testing::Test {
 protected:
  playtest::Options Device(std::string locale = "en") {
    return {.dataFolder = dataFolder.path, .locale = std::move(locale)};
  }

  // A widget that is missing gives a note with its name, so the caller's comparison fails with a
  // readable message.
  static std::string TextOf(Playtest& game, const std::string& name) {
    for (const auto& widget : game.Inspect().widgets) {
      if (widget.name == name) return widget.text;
    }
    return "<" + name + " is not shown>";
  }

  testing_support::TempFolder dataFolder;
};

TEST_F(ConsentJourney, OkIsAskedForOnceAndThenTheMenuFollowsAtOnce) {
  {
    Playtest game(Device());
    game.Wait(1);
    const auto state = game.Inspect();
    EXPECT_EQ(state.scene, "consent");
    EXPECT_THAT(state.screens, Contains("PolicyWindow"));
    EXPECT_THAT(state.problems, testing::IsEmpty());
    // Tap answers with a reason when it could not press and with nothing on success, so false is
    // the good outcome.
    ASSERT_FALSE(game.Tap("PolicyWindow/okButton"));
    game.Wait(0.1);
    EXPECT_EQ(game.Inspect().scene, "menu");
  }
  Playtest again(Device());
  // So soon after the start the scene must already be the menu: stored consent leaves no room for
  // a stop at the window.
  again.Wait(0.05);
  EXPECT_EQ(again.Inspect().scene, "menu");
  EXPECT_THAT(again.Inspect().screens, Not(Contains("PolicyWindow")));
}

TEST_F(ConsentJourney, TheBackKeyQuitsWithoutStoringConsent) {
  {
    Playtest game(Device());
    game.Wait(1);
    game.Back();
    EXPECT_TRUE(game.HasQuit());
  }
  Playtest again(Device());
  again.Wait(0.5);
  EXPECT_EQ(again.Inspect().scene, "consent");
}

TEST_F(ConsentJourney, TheWindowSpeaksTheDevicesLanguageAndLinksToThePolicyInIt) {
  const struct {
    const char* locale;
    const char* button;
    const char* page;
  } cases[] = {{"en", "OK, let’s begin", "text/privacy.html"},
               {"de", "OK, los geht’s", "text/privacy.de.html"},
               {"ru", "Хорошо, начнём", "text/privacy.ru.html"},
               {"fr", "OK, let’s begin", "text/privacy.html"}};
  // The four games share one data folder. That works because none of them accepts: a tap on the OK
  // button here would send the next locale straight to the menu. French stands for a language
  // without texts of its own and expects the English button and page.
  for (const auto& each : cases) {
    Playtest game(Device(each.locale));
    game.Wait(1);
    EXPECT_EQ(TextOf(game, "PolicyWindow/okButton"), each.button) << each.locale;
    const auto* text = dynamic_cast<engine::Label*>(game.Find("PolicyWindow/mainText"));
    ASSERT_TRUE(text);
    ASSERT_FALSE(text->Links().empty());
    // A link is an area inside the label and not a widget with a name, so it is tapped by its
    // position.
    game.Tap(text->Links()[0].area.Center());
    ASSERT_EQ(game.Device().openedUrls.size(), 1u) << each.locale;
    EXPECT_THAT(game.Device().openedUrls[0], testing::EndsWith(std::string("/") + each.page)) << each.locale;
    EXPECT_EQ(game.Inspect().scene, "consent");
  }
}

TEST_F(ConsentJourney, AScreenshotIsDrawnWithoutADisplay) {
  Playtest game(Device());
  game.Wait(1);
  const auto file = dataFolder.path / "consent.png";
  ASSERT_FALSE(game.Shot(file));
  // The lower bound on the size tells a drawn picture from a file that merely exists.
  EXPECT_GT(std::filesystem::file_size(file), 10'000u);
}

}  // namespace
