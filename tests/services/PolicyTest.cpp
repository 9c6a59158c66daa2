/*
 * Checks that PolicyView::MainText wraps the link text in its tags and places it by language code.
 */
#include <gmock/gmock.h>

#include "services/consent/PolicyView.h"

namespace verdantOrb::PolicyPopup {
namespace {

TEST(PolicyTest, TheLinkStandsWhereTheLanguageReadsIt) {
  // Korean and Japanese put the link first, Korean with a space after it and Japanese without; the
  // others put it last.
  const struct {
    const char* code;
    const char* text;
  } cases[] = {
      {"KO", "<link=u><#0099ff>P</color></link> M"},
      {"JP", "<link=u><#0099ff>P</color></link>M"},
      {"EN", "M <link=u><#0099ff>P</color></link>"},
      {"DE", "M <link=u><#0099ff>P</color></link>"},
  };
  for (const auto& each : cases)
    EXPECT_EQ(PolicyView::MainText(each.code, "M", "P", "u"), each.text) << each.code;
}

}  // namespace
}  // namespace verdantOrb::PolicyPopup
