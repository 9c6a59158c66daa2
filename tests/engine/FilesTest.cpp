/*
 * Checks how the engine keeps its files: when settings reach the disk, what becomes of damaged
 * ones, how a file is replaced with a backup, who may claim the data folder and which links are
 * opened. The tests on FilesTest work through the fixture's data folder, host and running engine,
 * and restart the engine to see what was really stored. The last test reads config text into
 * records and checks the error texts.
 */
#include <fmt/core.h>

#include "engine/files/Config.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using FilesTest = testing_support::EngineTest;

TEST_F(FilesTest, SettingsAreGatheredAndWrittenInTheBackgroundAndAtTheEnd) {
  const Path file = dataFolder.path / "settings.json";
  for (int i = 0; i < 60; ++i) {
    Settings().SetInt("count", i);
    RunFrames();
  }
  // Changes stay in memory while frames run; going to the background is what writes them, with the
  // last value, 59.
  EXPECT_FALSE(FileExists(file));
  runningEngine->SetInBackground(true);
  EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("59"));

  Settings().SetInt("last", -7);
  // Nothing goes to the background this time, so the restart alone must save the value and read it
  // back.
  RestartEngine();
  EXPECT_EQ(Settings().GetInt("last"), -7);
}

TEST_F(FilesTest, DamagedSettingsAreKeptAside) {
  // Well formed, but no file the store writes is a megabyte long.
  const std::string huge = "{\"a\":1" + std::string(2 << 20, ' ') + "}";
  // Cut-off text, an array as a value, and excess size: 2 << 20 is 2,097,152 spaces.
  const std::vector<std::string> damaged = {"{\"a\":", "{\"a\":[]}", huge};
  for (const std::string& content : damaged) {
    // The engine must end before the damaged text is placed, because ending writes its settings
    // and would overwrite it.
    runningEngine.reset();
    dataFolder.Write("settings.json", content);
    RestartEngine();
    EXPECT_FALSE(Settings().HasKey("a"));
    // Gives each run something to save, so the copy set aside must outlast a fresh settings.json.
    Settings().SetInt("b", 1);
  }
  for (size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(ReadFile(dataFolder.path / fmt::format("settings.json.damaged-{}", i + 1)), damaged[i]);
  }
}

TEST_F(FilesTest, AFailedWriteLeavesTheFileAndItsBackup) {
  const Path file = dataFolder.path / "file";
  const Path backup = dataFolder.path / "backup";
  // The result is true on failure, so ASSERT_FALSE here means the write went through.
  ASSERT_FALSE(ReplaceFile(file, "one", backup));
  ASSERT_FALSE(ReplaceFile(file, "two", backup));
  // A folder standing at file.tmp makes the third write fail. Neither the file nor the backup may
  // have moved on by then.
  create_directory(dataFolder.path / "file.tmp");

  EXPECT_TRUE(ReplaceFile(file, "three", backup));
  EXPECT_EQ(ReadFile(file), "two");
  EXPECT_EQ(ReadFile(backup), "one");
}

TEST_F(FilesTest, ADataFolderIsClaimedOnce) {
  // The fixture's running engine already holds the folder, so the second lock is refused even
  // within one process.
  EXPECT_THAT([&] { FolderLock second(dataFolder.path); },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(FilesTest, OnlyWebAddressesAndShippedPagesAreOpened) {
  host.resourceFolder = dataFolder.path / "my game";
  dataFolder.Write("my game/page.html", "");
  dataFolder.Write("secret.html", "");
  // secret.html does exist, so it is refused for lying outside the resource folder and not for
  // being missing.
  for (const char* refused : {"--help", "file:///etc/passwd", "../secret.html", "missing.html"}) {
    EXPECT_FALSE(OpenLink(refused)) << refused;
  }
  OpenLink("https://example.org");
  OpenLink("page.html");
  EXPECT_THAT(host.openedUrls,
              testing::ElementsAre("https://example.org", testing::EndsWith("/my%20game/page.html")));
}

NAMED_ENUM(Fruit, Apple, Pear = 5, Plum);

// The initial values stand in for keys left out of the text: {"fruit": "Plum"} gives a count of 1.
// Plum itself is 6, one after Pear.
struct Crate {
  Fruit fruit = Fruit::Apple;
  int count = 1;
  RECORD_FIELDS(fruit, count)

  void Validate(const ConfigRules& rules) const { rules.Require(count > 0, "count must be positive"); }
};

TEST(ConfigTest, ReadsRecordsAndNamesThePlaceOfAFault) {
  const auto crates = ParseConfig<std::vector<Crate>>(R"([{"fruit": "Plum"}])");
  EXPECT_EQ(static_cast<int>(crates.at(0).fruit), 6);
  EXPECT_EQ(crates.at(0).count, 1);

  // In the first text the empty crate passes with its default count of 1, so the fault must name
  // the second one, $[1].
  const std::pair<const char*, const char*> faults[] = {
      {R"([{}, {"count": 0}])", "crates.json at $[1]: count must be positive"},
      {R"([{"cuont": 2}])", "$[0].cuont: unknown key"},
      {R"([{"fruit": "Fig"}])", "unknown name \"Fig\""},
      {R"([{"count": 1.5}])", "must be a whole number"},
      {"[{", "crates.json: "}};
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { ParseConfig<std::vector<Crate>>(fault.first, "crates.json"); },
                ThrowsMessage<ResourceError>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace engine
