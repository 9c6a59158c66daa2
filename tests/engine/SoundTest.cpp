#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files/Resources.h"
#include "engine/sound/MixerOutput.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

const char* const kEffects[] = {"click",  "open",  "close",       "coin",         "buy",       "upgrade",
                                "denied", "tap",   "shot",        "rocket",       "explosion", "hit",
                                "shield", "alarm", "event",       "reward",       "box",       "spin",
                                "win",    "lose",  "achievement", "notification", "toast"};
const char* const kLoops[] = {"music", "menu_music"};

struct Wav {
  int rate = 0;
  std::vector<int16_t> samples;
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

uint32_t Little(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Reads a mono 16-bit PCM file chunk by chunk; an empty result when it is anything else.
Wav ReadWav(const std::string& name) {
  const std::string bytes = ReadResource("sound/" + name + ".wav");
  Wav wav;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return {};
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = Little(bytes, at + 4, 4);
    if (at + 8 + size > bytes.size()) return {};
    if (id == "fmt ") {
      if (Little(bytes, at + 8, 2) != 1 || Little(bytes, at + 10, 2) != 1 || Little(bytes, at + 22, 2) != 16)
        return {};
      wav.rate = static_cast<int>(Little(bytes, at + 12, 4));
    } else if (id == "data") {
      for (size_t i = 0; i + 1 < size; i += 2) {
        wav.samples.push_back(static_cast<int16_t>(Little(bytes, at + 8 + i, 2)));
      }
    }
    at += 8 + size + size % 2;
  }
  return wav.rate > 0 ? wav : Wav{};
}

double Peak(const std::vector<int16_t>& samples, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak / 32768.0;
}

double Loudness(const std::vector<int16_t>& samples, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

double Decibels(double level) { return 20 * std::log10(level); }

class SoundTest : public testing_support::EngineTest {
 protected:
  SoundTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~SoundTest() override { unsetenv("SDL_AUDIODRIVER"); }

  int LogLinesWith(const std::string& text) const {
    return static_cast<int>(std::ranges::count_if(
        host.log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  double now = 100;
  MixerOutput output{[this] { return now; }};
};

TEST_F(SoundTest, EveryClipIsSynthesisedSoftAndBelowClipping) {
  for (const std::vector<const char*>& names : {std::vector(std::begin(kEffects), std::end(kEffects)),
                                                std::vector(std::begin(kLoops), std::end(kLoops))}) {
    for (const char* name : names) {
      const Wav wav = ReadWav(name);
      ASSERT_FALSE(wav.samples.empty()) << name;
      const double peak = Decibels(Peak(wav.samples, 0, wav.samples.size()));
      EXPECT_LE(peak, -0.9) << name;
      EXPECT_GE(peak, -30) << name;  // Silence would pass the rest.
    }
  }
}

TEST_F(SoundTest, EffectsStartAndEndInSilenceAndStayBrief) {
  for (const char* name : kEffects) {
    const Wav wav = ReadWav(name);
    // A quarter of a millisecond in, a sound that starts from silence has barely risen; its end fades out.
    const auto start = static_cast<size_t>(wav.rate / 4000);
    const auto end = static_cast<size_t>(wav.rate / 1000);
    ASSERT_GT(wav.samples.size(), 4 * end) << name;
    EXPECT_LT(Peak(wav.samples, 0, start), 0.01) << name;
    EXPECT_LT(Peak(wav.samples, wav.samples.size() - end, wav.samples.size()), 0.01) << name;
    EXPECT_LT(wav.Seconds(), 3.5) << name;
  }
}

TEST_F(SoundTest, MusicLoopsForAMinuteOrMoreWithNoClickAtTheSeam) {
  for (const char* name : kLoops) {
    const Wav wav = ReadWav(name);
    ASSERT_GT(wav.samples.size(), 2u) << name;
    EXPECT_GE(wav.Seconds(), 60) << name;
    EXPECT_LE(wav.Seconds(), 90) << name;
    std::vector<int> steps;
    for (size_t i = 1; i < wav.samples.size(); ++i)
      steps.push_back(std::abs(wav.samples[i] - wav.samples[i - 1]));
    std::ranges::nth_element(steps, steps.begin() + steps.size() * 99 / 100);
    const int usualStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), usualStep) << name;
    // What rings at the end goes on at the start, rather than the start rising from silence.
    const auto window = static_cast<size_t>(wav.rate / 20);
    const double before = Loudness(wav.samples, wav.samples.size() - window, wav.samples.size());
    const double after = Loudness(wav.samples, 0, window);
    EXPECT_LT(std::max(before, after) / std::min(before, after), 1.5) << name;
  }
}

TEST_F(SoundTest, TheDeviceOpensAndPlaysClipsAndMusic) {
  ASSERT_TRUE(output.IsOpen());
  output.SetGains(0.5f, 0.5f);
  // More clips than channels: each new one takes the channel of the oldest.
  for (const char* name : kEffects) {
    output.PlayEffect(name, 1);
    EXPECT_EQ(output.Playing(name), 1) << name;
  }
  output.StartMusic("music", true);
  output.StartMusic("menu_music", true);
  output.StopMusic();
  EXPECT_EQ(LogLinesWith("sound"), 0) << testing::PrintToString(host.log);
}

TEST_F(SoundTest, RapidRepeatsOfAClipDoNotPileUp) {
  for (int i = 0; i < 10; ++i) output.PlayEffect("win", 1);
  EXPECT_EQ(output.Playing("win"), 1);

  for (int i = 0; i < 10; ++i) {
    now += MixerOutput::kRepeatSeconds;
    output.PlayEffect("win", 1);
    output.PlayEffect("lose", 1);
  }
  EXPECT_EQ(output.Playing("win"), MixerOutput::kChannelsPerClip);
  EXPECT_EQ(output.Playing("lose"), MixerOutput::kChannelsPerClip);
}

TEST_F(SoundTest, AMissingClipIsLoggedOnceAndPlaysNothing) {
  for (int i = 0; i < 3; ++i) {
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
