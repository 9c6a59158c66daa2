/*
 * Checks TakeScreenshot::Write on the real file system, inside the test's data folder: the result
 * it returns, the file on disk and the log line must agree.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/graphics/Bitmap.h"
#include "services/rateus/TakeScreenshot.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

using engine::Bitmap;
using engine::Path;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ScreenshotTest : public testing_support::EngineTest {};

TEST_F(ScreenshotTest, AShotMakesItsFolderAndLogsTheFileItWrote) {
  const Path file = dataFolder.path / "TakeScreenshot" / "screenshot_1.png";
  EXPECT_TRUE(TakeScreenshot::Write(Bitmap(8, 8), 512, 512, file));
  EXPECT_GT(std::filesystem::file_size(file), 0U);
  EXPECT_THAT(host.log, Contains(HasSubstr("Took screenshot to: " + file.string())));
}

TEST_F(ScreenshotTest, AWriteThatFailsIsReportedAsAFailure) {
  // The temporary stream closes at the end of this statement, so a plain file already occupies the
  // name and no folder can be made there.
  std::ofstream(dataFolder.path / "blocked") << "a file where the folder should be";
  EXPECT_FALSE(TakeScreenshot::Write(Bitmap(8, 8), 512, 512, dataFolder.path / "blocked" / "shot.png"));
  EXPECT_FALSE(TakeScreenshot::Write(Bitmap(8, 8), 512, 512, dataFolder.path / "Assets/Textures/"))
      << "a folder is no file name";
  EXPECT_THAT(host.log, Contains(HasSubstr("Could not write a screenshot")));
  // Neither failed write may also log a success.
  EXPECT_THAT(host.log, Not(Contains(HasSubstr("Took screenshot"))));
}

}  // namespace
}  // namespace verdantOrb
