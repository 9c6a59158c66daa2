/*
 * Exercises MixerOutput on SDL's dummy audio driver, with a clock that the tests move by hand. The
 * tests play effects or music, then read back how many voices of a clip are playing or fading and
 * which lines reached host.log. Since output reads now through a callback, repeated plays count as
 * simultaneous until a test advances it.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/Resources.h"
#include "engine/sound/MixerOutput.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The clips synthesised for the game, by name.
std::vector<std::string> Clips() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ResourcePath("sound"))) {
    if (entry.path().extension() == ".wav") names.push_back(entry.path().stem().string());
  }
  // Directory iteration has no specified order; sorting makes the play order repeatable.
  std::ranges::sort(names);
  return names;
}

class SoundTest : public testing_support::EngineTest {
 protected:
  SoundTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~SoundTest() override { unsetenv("SDL_AUDIODRIVER"); }

  int LogLinesWith(const std::string& text) const {
    return static_cast<int>(std::ranges::count_if(
        host.log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  // Declared before output, so it already holds its value when output is constructed with the
  // callback that reads it.
  double now = 100;
  MixerOutput output{[this] { return now; }};
};

TEST_F(SoundTest, TheDeviceOpensAndPlaysClipsAndMusic) {
  ASSERT_TRUE(output.IsOpen());
  output.SetGains(0.5f, 0.5f);
  // More clips than channels: each new one takes the channel of the oldest.
  const std::vector<std::string> clips = Clips();
  // With fewer clips than channels the loop would never have to take a channel over.
  ASSERT_GT(clips.size(), static_cast<size_t>(MixerOutput::kChannels));
  for (const std::string& name : clips) {
    output.PlayEffect(name, 1);
    EXPECT_EQ(output.Playing(name), 1) << name;
  }
  output.StartMusic("music", true);
  output.StartMusic("music", true);
  output.StopMusic();
  EXPECT_EQ(LogLinesWith("sound"), 0) << testing::PrintToString(host.log);
}

TEST_F(SoundTest, RapidRepeatsOfAClipDoNotPileUp) {
  // All ten calls see the same clock value, so only one voice starts.
  for (int i = 0; i < 10; ++i) output.PlayEffect("win", 1);
  EXPECT_EQ(output.Playing("win"), 1);

  for (int i = 0; i < 10; ++i) {
    now += MixerOutput::kRepeatSeconds;
    output.PlayEffect("win", 1);
    output.PlayEffect("lose", 1);
  }
  EXPECT_EQ(output.Playing("win"), MixerOutput::kChannelsPerClip);
  EXPECT_EQ(output.Playing("lose"), MixerOutput::kChannelsPerClip);
  // The voices that gave way fade out rather than stop mid-sound with a click.
  EXPECT_GE(output.Fading("win"), 1);
  EXPECT_GE(output.Fading("lose"), 1);
}

TEST_F(SoundTest, RapidRepeatsWhileMutedStopTheOldestVoiceRatherThanGatherSilentOnes) {
  output.SetGains(0, 0);
  for (int i = 0; i < 10; ++i) {
    now += MixerOutput::kRepeatSeconds;
    output.PlayEffect("win", 1);
  }
  // Voices over the limit end at once here: at zero gain there is no fade to count.
  EXPECT_EQ(output.Playing("win"), MixerOutput::kChannelsPerClip);
  EXPECT_EQ(output.Fading("win"), 0);
}

TEST_F(SoundTest, AMissingClipIsLoggedOnceAndPlaysNothing) {
  for (int i = 0; i < 3; ++i) {
    // The attempts lie a second apart, so three separate requests, not one burst, share the single
    // log line.
    now += 1;
    output.PlayEffect("no-such-clip", 1);
    output.StartMusic("no-such-music", true);
  }
  EXPECT_EQ(output.Playing("no-such-clip"), 0);
  EXPECT_EQ(LogLinesWith("no-such-clip"), 1);
  EXPECT_EQ(LogLinesWith("no-such-music"), 1);
}

TEST_F(SoundTest, WithoutADeviceTheGameStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The driver name is changed before this second output is built. Its calls must then do nothing
  // and log nothing beyond the one line about the device.
  MixerOutput silent;
  EXPECT_FALSE(silent.IsOpen());
  silent.PlayEffect("click", 1);
  silent.StartMusic("music", true);
  silent.SetGains(1, 1);
  silent.StopMusic();
  EXPECT_EQ(silent.Playing("click"), 0);
  EXPECT_THAT(host.log, Contains(HasSubstr("No sound device")));
  EXPECT_EQ(LogLinesWith("sound"), 1);
}

}  // namespace
}  // namespace engine
