// Starts the profile store on damaged and extreme profiles and settings made from real ones, and plays on
// for some days from a sample of those that load. Nothing may crash or hang, what loads must be whole, and
// a file that does not load must still be on the disk, kept aside.
//
//     fuzz-loader --seed 1 --cases 2000 --play-every 200 [--out DIR] [--case N]
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/SaveFormat.h"
#include "core/game/GameManager.h"
#include "core/helpers/Base64.h"
#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/files/SettingsStore.h"
#include "monkey/Devices.h"
#include "monkey/Invariants.h"
#include "playtest/Playtest.h"
#include "playtest/VirtualHost.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Random = std::mt19937_64;
namespace Base64 = verdantOrb::Base64;

constexpr const char* kProfileFile = "MainProfile.json";
constexpr const char* kBackupFile = "MainProfile.json.backup";
constexpr const char* kSettingsFile = "settings.json";

// The budgets are in seconds of real time for one case. Setting onlyCase also has that case
// played, whether its profile loads or not.
struct Settings {
  uint64_t seed = 1;
  int cases = 1000;
  std::optional<int> onlyCase;
  int playEvery = 100;
  int playDays = 20;
  double loadBudget = 20;
  double playBudget = 240;
  fs::path out;
};

/// The files of one device, by name.
using Files = std::map<std::string, std::string>;

// A file that cannot be read gives the same empty text as an empty one; where the difference
// matters, ask whether it exists first.
std::string Read(const fs::path& file) { return engine::ReadFile(file).value_or(""); }

Files ReadFolder(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = Read(entry.path());
  }
  return files;
}

void WriteFolder(const fs::path& folder, const Files& files) {
  // Emptied first, so that a file kept aside by an earlier case cannot pass for one of this case.
  // Everything in the folder is lost, so it must be one of the fuzzer's own.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, content] : files) std::ofstream(folder / name, std::ios::binary) << content;
}

// Gives 0 to count - 1, so count must be at least 1. The engine's sequence is fixed by the C++
// standard but the distribution's is not, so a case is only sure to come out the same with the
// same standard library.
int Pick(Random& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

/// A device past the consent window and the tutorial; with `plays`, also a run some days old with an
/// upgrade bought.
Files RealDevice(const fs::path& folder, bool plays) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  Consent(folder);
  EditProfile(folder, CompleteTutorial);
  if (plays) {
    playtest::Playtest game({.dataFolder = folder});
    // The results are not looked at: a widget that does not come up costs its waiting time and the
    // next step is tried.
    TapWhenShown(game, "ScreenMenu/newGameSecondButton", 10);
    TapWhenShown(game, "ScreenMenu/modeDefault/selectModeButton", 2);
    TapWhenShown(game, "ScreenDailyBonus/getButton", 10);
    game.Wait(1);
    for (int tap = 0; tap < 30; ++tap) {
      game.Tap(std::string(playtest::Playtest::kPlanet));
      // Tries the upgrade after the 10th, 20th and 30th tap, when there has been time to earn
      // something.
      if (tap % 10 == 9) game.Tap("ScreenModificators/Mod1/upgradeButton");
    }
    game.Away(3 * 3600);
    game.Wait(2);
  }
  return ReadFolder(folder);
}

// Mutations of bytes.

std::string MutateBytes(std::string text, Random& random) {
  const int rounds = 1 + Pick(random, 4);
  for (int round = 0; round < rounds; ++round) {
    const size_t size = text.size();
    // Pick needs a positive count, so an empty text uses position 0. Inserting and erasing are
    // valid there, and a text emptied in one round can grow again in the next.
    const size_t at = size ? static_cast<size_t>(Pick(random, static_cast<int>(size))) : 0;
    switch (Pick(random, 8)) {
      case 0:
        if (size) text[at] = static_cast<char>(text[at] ^ (1 << Pick(random, 8)));
        break;
      case 1:
        if (size) text[at] = static_cast<char>(Pick(random, 256));
        break;
      case 2: text.insert(at, std::string(1 + Pick(random, 8), static_cast<char>(Pick(random, 256)))); break;
      case 3: text.erase(at, 1 + Pick(random, 64)); break;
      case 4: text.resize(at); break;
      // Repeats up to 256 bytes in place. substr makes a copy, so the text is not read while it is
      // being changed.
      case 5: text.insert(at, text.substr(at, 1 + Pick(random, 256))); break;
      // The length is given because the bytes begin with a zero, which would otherwise end the
      // string at once.
      case 6: text.insert(at, "\0\xff\xfe", 3); break;
      default:
        // The partner is worked out from the first position: with 10 bytes and `at` 4, (4 * 7 + 3)
        // % 10 is 1. It may be the same byte, and then nothing changes.
        if (size) std::swap(text[at], text[(at * 7 + 3) % size]);
        break;
    }
  }
  return text;
}

// Mutations of the structure.

json Extreme(Random& random) {
  switch (Pick(random, 26)) {
    case 0: return std::numeric_limits<int64_t>::max();
    case 1: return std::numeric_limits<int64_t>::min();
    case 2: return std::numeric_limits<uint64_t>::max();
    case 3: return 1e308;
    case 4: return -1e308;
    // Fits a double but lies beyond the largest float, about 3.4028e38, so it overflows only when
    // it is narrowed.
    case 5: return 3.5e38;
    case 6: return -3.5e38;
    // Below the smallest normal double, so it is held as a subnormal one.
    case 7: return 1e-320;
    case 8: return -1;
    case 9: return std::numeric_limits<int32_t>::min();
    case 10: return std::numeric_limits<int32_t>::max();
    // One more than the largest 32-bit signed integer.
    case 11: return 2147483648LL;
    case 12: return "NaN";
    case 13: return "Infinity";
    case 14: return nullptr;
    case 15: return true;
    case 16: return "";
    case 17: return std::string(100000, 'x');
    case 18: return json::array();
    case 19: return json::object();
    case 20: return -0.0;
    case 21: return 0.5;
    // Too large for a signed 64-bit integer, though an unsigned one could hold it.
    case 22: return 1e19;
    case 23: return -2.5e9;
    case 24: return "2030-01-15 12:00:00";
    default: return 999999;
  }
}

json Deep(int depth, bool isArray) {
  json value = 1;
  // Built from the inside out by moving, so that neither recursion nor copying grows with the
  // depth: Deep(2, true) gives [[1]].
  for (int level = 0; level < depth; ++level) {
    json outer = isArray ? json::array() : json::object();
    if (isArray) {
      outer.push_back(std::move(value));
    } else {
      outer["LastDayInfo"] = std::move(value);
    }
    value = std::move(outer);
  }
  return value;
}

void Nodes(json& value, std::vector<json*>& found) {
  // The root is among the nodes, so a mutation can replace the whole document.
  found.push_back(&value);
  if (value.is_structured()) {
    for (auto& item : value) Nodes(item, found);
  }
}

void MutateStructure(json& document, Random& random) {
  const int rounds = 1 + Pick(random, 5);
  // Once a document: nesting within nesting outgrows the stack of the JSON writer, which recurses.
  bool isDeep = false;
  for (int round = 0; round < rounds; ++round) {
    // Gathered again in every round, because a mutation may free or move the nodes that the old
    // pointers lead to.
    std::vector<json*> nodes;
    Nodes(document, nodes);
    json& node = *nodes[static_cast<size_t>(Pick(random, static_cast<int>(nodes.size())))];
    switch (Pick(random, 9)) {
      // Three of the nine cases lead here, so planting an extreme value is the commonest mutation.
      case 0:
      case 1:
      case 2: node = Extreme(random); break;
      case 3:
        if (node.is_object() && !node.empty()) {
          auto key = node.begin();
          std::advance(key, Pick(random, static_cast<int>(node.size())));
          node.erase(key);
        }
        break;
      case 4:
        if (node.is_object()) node[fmt::format("Extra{}", Pick(random, 100))] = Extreme(random);
        break;
      case 5:
        // The depth is from 100 to 2099 levels.
        if (!std::exchange(isDeep, true)) node = Deep(100 + Pick(random, 2000), Pick(random, 2) == 0);
        break;
      case 6:
        if (node.is_array() && !node.empty()) {
          // Copied out first: push_back may move the array's storage, and a reference into it
          // would then dangle.
          const json first = node.front();
          for (int copy = Pick(random, 5000); copy > 0; --copy) node.push_back(first);
        }
        break;
      case 7:
        // Turns the sign and enlarges, so 250 becomes -2.5e8, and an integer becomes a float.
        if (node.is_number()) node = node.get<double>() * -1e6;
        break;
      default:
        // Neither byte is valid UTF-8 here: 0xff never occurs in it, and 0xc3 needs a byte after
        // it.
        if (node.is_string()) node = node.get<std::string>() + "\xff\xc3";
        break;
    }
  }
}

/// Text that is not UTF-8 is written replaced.
std::string Dump(const json& document) {
  // By default the writer throws on text that is not UTF-8, which MutateStructure makes on
  // purpose.
  return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// Nesting far deeper than any profile, as text.
std::string DeepText(Random& random) {
  // From 10'000 to 209'999 levels, put together as text because a JSON value of that depth could
  // not be written out by a recursive writer.
  const size_t depth = 10'000 + static_cast<size_t>(Pick(random, 200'000));
  if (Pick(random, 2)) return std::string(depth, '[') + std::string(depth, ']');
  std::string text = "{\"VerdantOrbData\":";
  for (size_t level = 0; level < depth; ++level) text += "{\"LastDayInfo\":";
  text += "{}";
  // One brace for each level and one for the outermost object; the innermost {} closes itself.
  // With a depth of 2 that makes three.
  text += std::string(depth + 1, '}');
  return text;
}

/// A damaged profile text: its Base64, its JSON, its structure or its numbers, or one of a few shapes.
std::string MutateProfile(const std::string& file, Random& random, std::string& how) {
  // A file that is not Base64 is treated as an empty object, so the mutations of the JSON still
  // have something to work on.
  const std::string text = Base64::Decode(file).value_or("{}");
  // Four of the ten numbers, 6 to 9, fall to the default, so the structure is damaged more often
  // than anything else.
  switch (Pick(random, 10)) {
    case 0: how = "the file's bytes"; return MutateBytes(file, random);
    case 1:
    case 2: how = "the JSON's bytes"; return Base64::Encode(MutateBytes(text, random));
    case 3: {
      how = "a shape";
      static const char* const kShapes[] = {
          "",
          "null",
          "[]",
          "1e999",
          "\"x\"",
          "{\"Version\":",
          "{}",
          "{\"PlayerData\":null,\"VerdantOrbData\":[]}",
          "{\"VerdantOrbData\":{\"Money\":NaN}}",
          "{\"VerdantOrbData\":{\"LastDayInfo\":{\"MainParameter\":-Infinity}}}"};
      // The count must be that of kShapes.
      const std::string shape = kShapes[Pick(random, 10)];
      // One time in four the shape is written as it stands, without the Base64 that a profile file
      // has.
      return Pick(random, 4) ? Base64::Encode(shape) : shape;
    }
    case 5: how = "deep nesting"; return Base64::Encode(DeepText(random));
    case 4:
      how = "a truncation";
      // The + 1 lets the full length be drawn too, which leaves the file whole, and keeps the
      // count positive for an empty file.
      return file.substr(0, static_cast<size_t>(Pick(random, static_cast<int>(file.size()) + 1)));
    default: {
      how = "the structure";
      json document = json::parse(text, nullptr, false);
      if (document.is_discarded()) document = json::object();
      MutateStructure(document, random);
      return Base64::Encode(Dump(document));
    }
  }
}

std::string MutateSettings(const std::string& file, Random& random, std::string& how) {
  // Unlike the profile, the settings are plain JSON, so there is no Base64 to undo or put back.
  switch (Pick(random, 4)) {
    case 0: how = "settings bytes"; return MutateBytes(file, random);
    case 1: how = "settings empty"; return "";
    default: {
      how = "settings structure";
      json document = json::parse(file, nullptr, false);
      if (document.is_discarded()) document = json::object();
      MutateStructure(document, random);
      return Dump(document);
    }
  }
}

/// Whether the settings store takes the file as it is, by letting it read a copy.
bool SettingsLoad(const fs::path& scratch, const std::string& content) {
  // A file kept aside by an earlier call would make this one report a refusal, so the scratch
  // folder starts empty.
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  std::ofstream(scratch / kSettingsFile, std::ios::binary) << content;
  { engine::SettingsStore store(scratch / kSettingsFile); }
  // In a folder that was empty before, a first file kept aside can only be this content, refused
  // by the store.
  return !engine::FileExists(scratch / (std::string(kSettingsFile) + ".damaged-1"));
}

/// The file of that content is on the disk under its name kept aside.
bool IsKeptAside(const fs::path& folder, const std::string& name, const std::string& content) {
  // The numbers are taken to run from 1 without a gap, so the first one missing ends the search.
  // The contents are compared because a file of that name may have been put aside for another
  // reason.
  for (int n = 1; n < 100; ++n) {
    const fs::path aside = folder / fmt::format("{}.damaged-{}", name, n);
    if (!engine::FileExists(aside)) return false;
    if (Read(aside) == content) return true;
  }
  return false;
}

// What one case starts from and what is expected of it. Make settles the three flags before the
// game touches the files; `largest` is filled by Load and read by Play.
struct Case {
  int number = 0;
  Files files;
  std::string how;
  bool profileLoads = true;
  bool backupLoads = true;
  bool settingsLoad = true;
  Places largest;
};

// Makes numbered cases and puts each through Load and, for some, Play, stopping at the first that
// breaks a rule. A second thread ends the process when a case outlasts its budget, since a hung
// case could not report itself.
class Fuzzer {
 public:
  explicit Fuzzer(const Settings& settings) : settings(settings) {
    // The process id keeps runs at the same time out of each other's folders.
    work = settings.out.empty() ? fs::temp_directory_path() / fmt::format("fuzz-loader-{}", getpid())
                                : settings.out;
    fs::create_directories(work);
  }

  int Run() {
    std::thread watchdog([this] { Watch(); });
    const int result = RunCases();
    // Must be set before the join, as the watchdog leaves its loop only on seeing it.
    isDone = true;
    watchdog.join();
    // The folder stays after a failure, since the files of the failed case are in it, and also
    // when the caller chose it.
    if (result == 0 && settings.out.empty()) fs::remove_all(work);
    return result;
  }

 private:
  int RunCases() {
    fmt::print("making the real files to start from\n");
    std::fflush(stdout);
    // The game is played for these only once; every case damages a copy of one of the two.
    seeds = {RealDevice(work / "seed-fresh", false), RealDevice(work / "seed-run", true)};
    int loaded = 0;
    int played = 0;
    const int first = settings.onlyCase.value_or(0);
    const int last = settings.onlyCase ? first + 1 : settings.cases;
    for (int number = first; number < last; ++number) {
      Case fuzzCase = Make(number);
      // The clock starts only here, so making a case does not count against its budget.
      Begin(fuzzCase, settings.loadBudget, "loading");
      if (auto why = Load(fuzzCase)) return Fail(fuzzCase, *why);
      loaded += fuzzCase.profileLoads;
      // Only profiles that load are counted: with 100 for playEvery, every hundredth of them is
      // played on.
      const bool plays =
          settings.onlyCase || (fuzzCase.profileLoads && ++sinceLastPlay >= settings.playEvery);
      if (plays) {
        sinceLastPlay = 0;
        // Starts a new and longer budget for the same case.
        Begin(fuzzCase, settings.playBudget, "playing");
        if (auto why = Play(fuzzCase)) return Fail(fuzzCase, *why);
        ++played;
      }
      End();
      if ((number + 1) % 1000 == 0) {
        fmt::print("{} cases, {} profiles loaded, {} played\n", number + 1, loaded, played);
        std::fflush(stdout);
      }
    }
    fmt::print("seed {}: {} cases, {} profiles loaded, {} played on, none broke a rule\n", settings.seed,
               last - first, loaded, played);
    return 0;
  }

  Case Make(int number) {
    // Each case has a generator of its own, so one can be made again without those before it. Seed
    // 1 and case 5 give 1'000'008, and two neighbouring seeds share no case until the number
    // reaches 1'000'003.
    Random random(settings.seed * 1'000'003 + static_cast<uint64_t>(number));
    Case fuzzCase{.number = number};
    const Files& seed = seeds[static_cast<size_t>(Pick(random, static_cast<int>(seeds.size())))];
    fuzzCase.files = seed;
    std::string how;
    // 0 to 5 damage the profile alone, 6 both files, and 7 to 9 the settings alone.
    const int target = Pick(random, 10);
    if (target < 7) {
      fuzzCase.files[kProfileFile] = MutateProfile(seed.at(kProfileFile), random, how);
      fuzzCase.how = "profile: " + how;
    }
    if (target >= 6) {
      fuzzCase.files[kSettingsFile] = MutateSettings(seed.at(kSettingsFile), random, how);
      fuzzCase.how += (fuzzCase.how.empty() ? "" : ", ") + how;
    }
    // Comes on top of the other damage, so there are cases in which both the profile and its
    // backup are bad.
    if (Pick(random, 4) == 0 && fuzzCase.files.contains(kBackupFile)) {
      fuzzCase.files[kBackupFile] = MutateProfile(fuzzCase.files[kBackupFile], random, how);
      fuzzCase.how += ", backup: " + how;
    }
    // Asked of the decoder now, as the game may replace the files once it runs.
    fuzzCase.profileLoads = verdantOrb::SaveFormat::Decode(fuzzCase.files[kProfileFile]) != nullptr;
    // A missing backup counts as one that loads, because there is nothing to keep aside.
    fuzzCase.backupLoads = !fuzzCase.files.contains(kBackupFile) ||
                           verdantOrb::SaveFormat::Decode(fuzzCase.files[kBackupFile]) != nullptr;
    fuzzCase.settingsLoad = SettingsLoad(work / "scratch", fuzzCase.files[kSettingsFile]);
    return fuzzCase;
  }

  /// The damaged files are kept aside, and the profile on the disk loads.
  std::optional<std::string> CheckFolder(const Case& fuzzCase, const fs::path& folder) const {
    if (!fuzzCase.profileLoads && !IsKeptAside(folder, kProfileFile, fuzzCase.files.at(kProfileFile)))
      return "the damaged profile is no longer on the disk";
    // Asked for only when the profile does not load either.
    if (!fuzzCase.profileLoads && !fuzzCase.backupLoads &&
        !IsKeptAside(folder, kBackupFile, fuzzCase.files.at(kBackupFile)))
      return "the damaged backup is no longer on the disk";
    if (!fuzzCase.settingsLoad && !IsKeptAside(folder, kSettingsFile, fuzzCase.files.at(kSettingsFile)))
      return "the damaged settings are no longer on the disk";
    // Holds for every case: however bad the files were, the game must leave a profile with which
    // it can start again.
    if (!verdantOrb::SaveFormat::Decode(Read(folder / kProfileFile)))
      return "the profile the game left on the disk does not load";
    return {};
  }

  std::optional<std::string> Load(Case& fuzzCase) {
    const fs::path folder = work / "device";
    WriteFolder(folder, fuzzCase.files);
    {
      playtest::VirtualHost host(folder);
      engine::Engine engine(host);
      // Read with the first case and kept for the later ones.
      if (!defaultProfile) defaultProfile = verdantOrb::DefaultProfile::Load();
      verdantOrb::DataManager::Instance().Init(std::string(verdantOrb::DataManager::kDefaultProfileName),
                                               false, *defaultProfile, "EN");
      host.RunFrame(engine);
      const verdantOrb::DataManager& store = verdantOrb::DataManager::Instance();
      if (store.Money() < 0 || store.HardMoney() < 0 || store.LuckySpin() < 0 || store.Bullet() < 0)
        return fmt::format("a balance loaded negative: money {}, crystals {}, spins {}, bullets {}",
                           store.Money(), store.HardMoney(), store.LuckySpin(), store.Bullet());
      const std::string live = verdantOrb::SaveFormat::ToJson(*store.GetCurrentData());
      // What the file held at the largest floats is read as it is; nothing may be negative.
      fuzzCase.largest = LargestFloats(live);
      // Each day's population is added to the run's history, so the file's value is carried on there.
      if (fuzzCase.largest.contains("/VerdantOrbData/LastDayInfo/MainParameter"))
        fuzzCase.largest.insert("/VerdantOrbData/MainParametersList/*");
      // `largest` was taken from this same text, so only a negative count can be found here. The
      // set does its work in Play, where a float that has newly reached the limit is a breach.
      if (Breach why = CheckSavedNumbers(live, fuzzCase.largest)) return why;
      if (Breach why = CheckRoundTrip(live)) return why;
      host.RunFrame(engine);
    }
    // The engine and its host are gone by now, so the folder is seen as the game left it.
    return CheckFolder(fuzzCase, folder);
  }

  std::optional<std::string> Play(const Case& fuzzCase) {
    const fs::path folder = work / "device";
    // Written again, because Load has let the game change the folder.
    WriteFolder(folder, fuzzCase.files);
    Ledger ledger;
    {
      playtest::Playtest game({.dataFolder = folder});
      // Declared after the game so that it is destroyed first and can still take its callback
      // away.
      Watcher watcher(game, ledger);
      const auto step = [&]() -> Breach {
        // Adds where the game was, which a later look at the files would not tell.
        if (Breach why = watcher.AfterAction()) return fmt::format("{} ({})", *why, watcher.Where());
        return {};
      };
      // Into the run: past the consent window, the menu, and what comes up on the way.
      static const char* const kWays[] = {"PolicyWindow/okButton",
                                          "ScreenMenu/continueButton",
                                          "ScreenMenu/newGameSecondButton",
                                          "ScreenMenu/modeDefault/selectModeButton",
                                          "ScreenDailyBonus/getButton",
                                          "DeviceAdCard/closeButton",
                                          "ScreenNotificationAchievement/closeButton"};
      // Gives up after 30 tries of half a second. The rounds below are played wherever the game
      // then is.
      for (int tries = 0; tries < 30 && game.Game().scenes.CurrentName() != "game"; ++tries) {
        for (const char* way : kWays) {
          // One tap in each try, since it may change what is on the screen; the list is gone
          // through anew after the wait.
          if (!game.WhyNotTappable(way)) {
            game.Tap(way);
            break;
          }
        }
        game.Wait(0.5);
        if (Breach why = step()) return why;
      }
      for (int day = 0; day < settings.playDays && !game.HasQuit(); ++day) {
        game.Tap(std::string(playtest::Playtest::kPlanet));
        game.Wait(0.5);
        // Unlike on the way in, whatever can be tapped is tapped, so that a window that came up
        // does not block the next round.
        for (const char* way : kWays) {
          if (!game.WhyNotTappable(way)) game.Tap(way);
        }
        // After every fifth round the player goes away, so that coming back is tested along with
        // playing.
        if (day % 5 == 4) game.Away(6 * 3600);
        if (Breach why = step()) return why;
      }
      // Floats already at the limit when the profile was loaded are allowed; the play must not
      // have added others.
      if (Breach why = watcher.CheckProfile(fuzzCase.largest)) return why;
    }
    return CheckFolder(fuzzCase, folder);
  }

  int Fail(const Case& fuzzCase, const std::string& why) {
    const fs::path kept = work / fmt::format("failed-case-{}", fuzzCase.number);
    // Keeps the files the case started from, not what the game has made of them. This may run on
    // either thread.
    WriteFolder(kept, fuzzCase.files);
    fmt::print(stderr,
               "fuzz-loader seed {}, case {} ({}): {}\n  its files are in {}\n  again: fuzz-loader --seed {} "
               "--case {}\n",
               settings.seed, fuzzCase.number, fuzzCase.how, why, kept.string(), settings.seed,
               fuzzCase.number);
    return 1;
  }

  // The time budget of the case under way, watched from another thread.

  void Begin(const Case& fuzzCase, double seconds, const char* doing) {
    std::lock_guard lock(mutex);
    // A copy, so that the watchdog can write the files of a hung case while the other thread is
    // still working on its own.
    current = fuzzCase;
    currentDoing = doing;
    deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(seconds));
    budget = seconds;
  }
  void End() {
    std::lock_guard lock(mutex);
    // Without a current case the watchdog has nothing to time, so the gap between two cases cannot
    // run out a budget.
    current.reset();
  }

  void Watch() {
    while (!isDone) {
      // Sleeps without the lock, so that Begin and End are not held up. Run may wait this long for
      // the thread at the end.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      std::lock_guard lock(mutex);
      if (current && std::chrono::steady_clock::now() > deadline) {
        Fail(*current, fmt::format("{} took longer than {} s", currentDoing, budget));
        // The thread that hangs cannot be joined or unwound, so the process ends here without
        // running destructors, and the work folder stays. The status 2 tells a timeout from a
        // broken rule, which gives 1.
        std::_Exit(2);
      }
    }
  }

  Settings settings;
  fs::path work;
  std::vector<Files> seeds;
  std::optional<verdantOrb::DefaultProfile> defaultProfile;
  int sinceLastPlay = 0;
  // Read by the watchdog without the mutex, hence atomic.
  std::atomic<bool> isDone = false;
  // Guards the four fields after it, which Begin and End write and the watchdog reads.
  std::mutex mutex;
  std::optional<Case> current;
  const char* currentDoing = "";
  std::chrono::steady_clock::time_point deadline;
  double budget = 0;
};

}  // namespace
}  // namespace monkey

int main(int argc, char** argv) {
  CLI::App app("Starts the game on damaged profiles and settings, and plays on from some of them");
  monkey::Settings settings;
  app.add_option("--seed", settings.seed, "The seed of the mutations");
  app.add_option("--cases", settings.cases, "How many damaged devices");
  app.add_option("--case", settings.onlyCase, "Only this case, loaded and played");
  app.add_option("--play-every", settings.playEvery, "Play on from one in this many devices that load");
  app.add_option("--play-days", settings.playDays, "How many days to play on");
  app.add_option("--load-budget", settings.loadBudget, "Seconds a load may take");
  app.add_option("--play-budget", settings.playBudget, "Seconds playing on may take");
  app.add_option("--out", settings.out, "Where the devices are made and failed cases kept");
  // Returns from main by itself on a bad option or a request for help.
  CLI11_PARSE(app, argc, argv);
  return monkey::Fuzzer(settings).Run();
}
