/*
 * Checks that the bar's fraction becomes a percentage without trailing zeros, so 0.0375 reads
 * 3.75% and 1 reads 100%.
 */
#include "app/LoadingScene.h"

#include <gmock/gmock.h>

namespace verdantOrb {
namespace {

TEST(LoadingSceneTest, ThePercentageIsTheBarInTheGeneralNumberForm) {
  const std::pair<float, const char*> cases[] = {
      {0, "0%"}, {0.3f, "30%"}, {0.153f, "15.3%"}, {0.0375f, "3.75%"}, {1, "100%"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(LoadingScene::PercentsText(value), text) << value;
}

}  // namespace
}  // namespace verdantOrb
