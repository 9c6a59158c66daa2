// The bench: the Google Benchmarks of this folder, then what needs a process of its own (the first frame,
// the pacing of the window's loop, memory), then one table of every figure against its goal. Ratios are
// taken within this one run.
//   bench [--benchmarks-only] [Google Benchmark's options]
//   bench --measure peak|days|scenes      one memory measurement, in this process
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "GameScene.h"
#include "InTurn.h"
#include "MemoryMeasures.h"

// Runs the benchmarks in this process and gathers what they time and count into one flat map from
// name to number. Child programs are then started one after another, and the figures they print
// join the same map under prefixes such as "pacing:" and "memory:days:". Goals looks those names
// up and builds a row for what it finds, so the key strings are the contract between the measuring
// and the judging code. The memory children are this same executable, which main turns to a single
// measurement when it sees --measure.
extern char** environ;

namespace bench {
namespace {

using Figures = std::map<std::string, double>;

/// Keeps the real time of each run in its own unit, and its counters, as "name" and "name:counter".
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Failed runs and aggregates such as mean or stddev are left out. With repetitions, a later
      // run of the same name overwrites the earlier one.
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      // The key is built from the function name and its arguments alone. The full name can also
      // carry settings such as a minimum time, and Goals would then not find its plain names.
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      // This is the time per iteration in the unit the benchmark declared. No unit is kept with
      // it, so Goals prints "ms" or "us" on the strength of that declaration.
      figures[name] = run.GetAdjustedRealTime();
      for (const auto& [counter, value] : run.counters) figures[name + ":" + counter] = value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  Figures figures;
};

// Resolves the running executable through /proc, so the sibling programs are found whatever the
// current directory is.
std::filesystem::path Beside(const std::string& program) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

// The monotonic clock is shared by all processes of the machine, so a time taken here can be
// subtracted from one a child prints.
int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Child {
  int64_t startedNs = 0;
  // Stays -1 when the pipe or the start of the program fails. On Linux, WIFEXITED is false for
  // that value, so Succeeded rejects such a child without a flag of its own.
  int status = -1;
  /// The lines of "name number" it printed.
  Figures figures;
  // All of the child's standard output, kept whole so that a failed run can be shown. Its standard
  // error is not redirected.
  std::string text;
  std::string driver;
};

/// Runs a program with its output in a pipe, and reads its figures.
Child Run(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  Child child;
  int pipe[2];
  if (::pipe(pipe) != 0) return child;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here until the program
  // has been started.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // Taken just before the spawn, so that creating and loading the process count towards the first
  // frame.
  child.startedNs = MonotonicNs();
  // Passing environ hands on the SDL driver variables that main and Display set. The result is an
  // error number, with 0 for success.
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to be closed before reading: while it is open, read
  // would never report the end of the output.
  close(pipe[1]);
  if (failed == 0) {
    char buffer[4096];
    // Reads to the end before waiting. The other way round, a child that filled the pipe would
    // block in its write while this process waited for it to exit.
    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) child.text.append(buffer, got);
    waitpid(pid, &child.status, 0);
  }
  close(pipe[0]);
  // Lines of a name and a number; the game's log may come between them.
  std::istringstream lines(child.text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    std::string value;
    // A line with anything after its second word is skipped, which drops ordinary log sentences.
    if (!(words >> name >> value) || words >> std::ws, !words.eof()) continue;
    if (name == "driver") {
      child.driver = value;
      continue;
    }
    // stod throws on text that is no number and on one out of range. Either only means that the
    // line holds no figure.
    try {
      size_t used = 0;
      const double number = std::stod(value, &used);
      // The whole word must be a number: for "12ms" stod reads 2 of 4 characters, so the line is
      // ignored. A name printed twice keeps its last value.
      if (used == value.size()) child.figures[name] = number;
    } catch (const std::exception&) {
    }
  }
  return child;
}

// True only for a normal exit with code 0; a child ended by a signal does not count.
bool Succeeded(const Child& child) { return WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0; }

/// Seconds from the start of the process to its first frame shown, the median of alternating runs.
void FirstFrames(Figures& figures, std::string& driver) {
  std::vector<double> bare;
  std::vector<double> game;
  // Five rounds, each starting the bare window and then the game, so that a slow change in the
  // machine's load falls on both.
  for (int i = 0; i < 5; ++i) {
    for (const auto& [program, argument, times] :
         {std::tuple{"bare-window", "", &bare}, std::tuple{"window-run", "first-frame", &game}}) {
      const Child child =
          Run(Beside(program), argument[0] ? std::vector<std::string>{argument} : std::vector<std::string>{});
      // A failed run is left out, so the median may rest on fewer than five times.
      if (!Succeeded(child) || !child.figures.contains("presentedNs")) continue;
      // Nanoseconds to seconds: a start at 5,000,000,000 and a frame at 5,420,000,000 give 0.42.
      times->push_back((child.figures.at("presentedNs") - static_cast<double>(child.startedNs)) * 1e-9);
      driver = child.driver;
    }
  }
  // Without at least one time on both sides neither figure is stored, and Goals then leaves out
  // the row.
  if (bare.empty() || game.empty()) return fmt::print("the first frames could not be measured\n");
  figures["firstFrame:bare"] = Median(bare);
  figures["firstFrame:game"] = Median(game);
}

void Pacing(Figures& figures) {
  const Child child = Run(Beside("window-run"), {"pacing"});
  if (!Succeeded(child)) return fmt::print("the pacing run failed:\n{}\n", child.text);
  // Puts the prefix before the child's own key: "shownDraws" becomes "pacing:shownDraws", the name
  // Goals asks for.
  for (const auto& [name, value] : child.figures) figures["pacing:" + name] = value;
}

void Memory(Figures& figures) {
  for (const char* measure : {"peak", "days", "scenes"}) {
    // Starts this executable again with two arguments, which main answers before it touches the
    // benchmark library. A fresh process for each measure keeps the memory of one out of the next.
    const Child child = Run("/proc/self/exe", {"--measure", measure});
    if (!Succeeded(child)) {
      fmt::print("the memory measure {} failed:\n{}\n", measure, child.text);
      // One failed measure does not stop the others.
      continue;
    }
    for (const auto& [name, value] : child.figures)
      figures[fmt::format("memory:{}:{}", measure, name)] = value;
  }
}

struct Row {
  std::string what;
  std::string figure;
  std::string goal;
  // Also true for rows that are only shown, so that they never print as "NO".
  bool isMet;
};

/// The rows whose figures were measured.
std::vector<Row> Goals(const Figures& f) {
  std::vector<Row> rows;
  // Tests several names at once. A benchmark that was filtered out or a child that failed then
  // costs its rows only, whereas at throws on a missing name.
  const auto has = [&](std::initializer_list<const char*> names) {
    return std::ranges::all_of(names, [&](const char* name) { return f.contains(name); });
  };
  const auto at = [&](const char* name) { return f.at(name); };
  if (has({"firstFrame:bare", "firstFrame:game"})) {
    // For example 0.42 s against 0.30 s is 1.40, which meets the goal of 1.5.
    const double ratio = at("firstFrame:game") / at("firstFrame:bare");
    rows.push_back(
        {"first frame, game / bare SDL window with GL",
         fmt::format("{:.3f} s / {:.3f} s = {:.2f}", at("firstFrame:game"), at("firstFrame:bare"), ratio),
         "at most 1.5", ratio <= 1.5});
  }
  // These must match the names of the benchmark functions, since KeepingReporter makes its keys
  // from them.
  const char* upgrades = "BM_FrameWithUpgrades";
  const char* alone = "BM_FrameWithPlanetAlone";
  const char* armed = "BM_FrameWithBeamShieldSatellitesRocketsAndEvent";
  // The bare frame and the game's frames as timed in turn, round by round.
  const std::string inTurn = "BM_FramesInTurn:";
  const std::string gunInTurn = "BM_GunFramesInTurn:";
  if (f.contains(inTurn + "bareMs")) {
    rows.push_back({FramesOnDisplay() ? "bare frame at 540x960, cleared and swapped in a window"
                                      : "bare frame at 540x960, cleared and waited for offscreen",
                    fmt::format("{:.2f} ms", f.at(inTurn + "bareMs")), "(the measure of the frames below)",
                    true});
  }
  // The last number is the highest ratio allowed, and 0 marks a row without a goal. Note that the
  // armed frame is set against the bare frame of its own benchmark, not that of the other two.
  for (const auto& [prefix, kind, what, most] :
       {std::tuple{inTurn, "upgrades", "frame with the upgrades / bare frame", 5.0},
        std::tuple{inTurn, "alone", "frame with the planet alone / bare frame", 0.0},
        std::tuple{gunInTurn, "armed",
                   "frame with beam, shield, 3 satellites, 3 rockets, an event / bare frame", 9.0}}) {
    // For "upgrades" this gives "BM_FramesInTurn:upgradesPerFirst". The ratio is a counter of its
    // own, not the quotient of the two times shown, so the two need not agree exactly.
    const std::string ratio = prefix + kind + "PerFirst";
    if (!f.contains(ratio)) continue;
    rows.push_back(
        {what,
         fmt::format("{:.2f} ms / {:.2f} ms: {:.2f}, rounds {:.2f} to {:.2f}", f.at(prefix + kind + "Ms"),
                     f.at(prefix + "bareMs"), f.at(ratio), f.at(ratio + "Low"), f.at(ratio + "High")),
         most > 0 ? fmt::format("at most {:.0f}", most) : "(shown, not a goal)",
         most == 0 || f.at(ratio) <= most});
  }
  // Unlike the rows above, this divides the times of two separate benchmarks, not of frames timed
  // in turn.
  if (has({upgrades, alone})) {
    const double ratio = at(upgrades) / at(alone);
    rows.push_back({"frame with the upgrades / planet alone",
                    fmt::format("{:.2f} ms / {:.2f} ms = {:.2f}", at(upgrades), at(alone), ratio),
                    "at most 2.5", ratio <= 2.5});
  }
  if (const std::string counter = std::string(upgrades) + ":drawCalls"; f.contains(counter))
    rows.push_back({"draw calls of a frame with the upgrades", fmt::format("{:.0f}", f.at(counter)),
                    "at most 80", f.at(counter) <= 80});
  if (const std::string counter = std::string(armed) + ":drawCalls"; f.contains(counter))
    rows.push_back({"  draw calls of the frame with the gun", fmt::format("{:.0f}", f.at(counter)),
                    "(shown, not a goal)", true});
  if (const std::string counter = std::string(upgrades) + ":quads"; f.contains(counter))
    rows.push_back({"  quads of the canvases, frame with the upgrades", fmt::format("{:.0f}", f.at(counter)),
                    "(shown, not a goal)", true});
  if (has({armed, alone})) {
    const double ratio = at(armed) / at(alone);
    rows.push_back({"frame with beam, shield, 3 satellites, 3 rockets, an event / planet alone",
                    fmt::format("{:.2f} ms / {:.2f} ms = {:.2f}", at(armed), at(alone), ratio), "at most 3.5",
                    ratio <= 3.5});
  }
  if (has({"BM_LogicOfAFrameWithUpgrades"})) {
    // Taken as microseconds without conversion, so the benchmark has to report in that unit.
    const double us = at("BM_LogicOfAFrameWithUpgrades");
    rows.push_back(
        {"logic of a frame with the upgrades", fmt::format("{:.0f} us", us), "under 300 us", us < 300});
  }
  if (has({"DaySteps:earlyMs", "DaySteps:lateMs", "DaySteps:latePerFirst"})) {
    // Milliseconds to microseconds: 0.004 ms is shown as 4.00 us.
    const double early = at("DaySteps:earlyMs") * 1000;
    const double ratio = at("DaySteps:latePerFirst");
    rows.push_back(
        {"day step with no screens, day 100", fmt::format("{:.2f} us", early), "under 10 us", early < 10});
    rows.push_back(
        {"day step at day 100000 / day 100",
         fmt::format("{:.2f} us / {:.2f} us: {:.2f}, rounds {:.2f} to {:.2f}", at("DaySteps:lateMs") * 1000,
                     early, ratio, at("DaySteps:latePerFirstLow"), at("DaySteps:latePerFirstHigh")),
         "the same: at most 1.2", ratio <= 1.2});
  }
  for (const auto& [name, what] :
       {std::pair{"BM_FrameSpreadInPlay", "frames in play with the upgrades"},
        std::pair{"BM_FrameSpreadWhileSaving", "frames while saving once a second"},
        std::pair{"BM_FrameSpreadOpeningEachTab", "frames opening each tab the first time"}}) {
    const std::string prefix = std::string(name) + ":";
    if (!f.contains(prefix + "p99PerMedian")) continue;
    const double ratio = f.at(prefix + "p99PerMedian");
    rows.push_back({fmt::format("99th percentile / median, {}", what),
                    fmt::format("{:.2f} ms / {:.2f} ms = {:.2f}", f.at(prefix + "p99Ms"),
                                f.at(prefix + "medianMs"), ratio),
                    "at most 2", ratio <= 2});
    // This counter is optional, so the row appears only for the benchmarks that report it.
    if (f.contains(prefix + "worstMarkedPerMedian")) {
      const double worst = f.at(prefix + "worstMarkedPerMedian");
      // name is a plain character pointer; wrapping the literal in a std::string compares the text
      // and not the addresses.
      rows.push_back({fmt::format("  worst {} frame / median",
                                  name == std::string("BM_FrameSpreadWhileSaving") ? "saving" : "opening"),
                      fmt::format("{:.2f}", worst), "(shown, not a goal)", true});
    }
  }
  if (has({"memory:peak:peakMB"})) {
    const double mb = at("memory:peak:peakMB");
    rows.push_back({"peak memory (VmHWM), every tab and the gun shown", fmt::format("{:.0f} MB", mb),
                    "under 220 MB", mb < 220});
  }
  // The third entry is the key under which the child tells how much it really did, shown in the
  // row as "done".
  for (const auto& [measure, what, count] :
       {std::tuple{"days", "resident memory over 100000 days", "days"},
        std::tuple{"scenes", "resident memory over 50 scene changes", "changes"}}) {
    const std::string prefix = fmt::format("memory:{}:", measure);
    if (!f.contains(prefix + "startMB") || !f.contains(prefix + "endMB")) continue;
    const double start = f.at(prefix + "startMB");
    // Negative when memory shrank, which also meets the goal. A start of 120.0 and an end of 121.5
    // print as "120.0 MB, then +1.5 MB".
    const double growth = f.at(prefix + "endMB") - start;
    rows.push_back(
        {fmt::format("{} ({:.0f} done)", what, f.contains(prefix + count) ? f.at(prefix + count) : 0),
         fmt::format("{:.1f} MB, then {:+.1f} MB", start, growth), "level: under +4 MB", growth < 4});
  }
  if (has({"pacing:shownSeconds", "pacing:shownDraws", "pacing:shownMainCpu"})) {
    const double seconds = at("pacing:shownSeconds");
    // Divides by the measured length of the stretch, not its nominal three seconds: 181 draws in
    // 3.0 s are 60.3 a second.
    const double fps = at("pacing:shownDraws") / seconds;
    rows.push_back({"frames a second in the real window loop",
                    fmt::format("{:.1f} over {:.1f} s", fps, seconds), "60, within 58 to 61",
                    fps >= 58 && fps <= 61});
    // CPU seconds per second of wall time: 0.6 s used over 3 s is 0.20, and 1 would be a thread
    // that never sleeps.
    const double main = at("pacing:shownMainCpu") / seconds;
    rows.push_back({"CPU of the main thread a second, shown", fmt::format("{:.2f} s", main),
                    "under 0.9 s: it sleeps, a spinning loop takes 1", main < 0.9});
    // Sums the threads of the process, so it can exceed 1.
    const double all = at("pacing:shownProcessCpu") / seconds;
    rows.push_back({"CPU of all threads a second, shown", fmt::format("{:.2f} s", all),
                    "under 1.95 s: half of the 3.9 s it took", all < 1.95});
  }
  // Checked apart from the rows above because window-run leaves out the percentiles when a stretch
  // has no interval between two drawn frames.
  if (has({"pacing:shownMedianMs", "pacing:shownP99Ms"})) {
    const double ratio = at("pacing:shownP99Ms") / at("pacing:shownMedianMs");
    rows.push_back({"99th percentile / median, frames of the real window loop, shown",
                    fmt::format("{:.2f} ms / {:.2f} ms = {:.2f}", at("pacing:shownP99Ms"),
                                at("pacing:shownMedianMs"), ratio),
                    "at most 2", ratio <= 2});
  }
  // These words must match the step names in window-run, which begin the keys it prints, as in
  // "pacing:hiddenDraws".
  for (const char* stretch : {"hidden", "minimised"}) {
    const std::string prefix = fmt::format("pacing:{}", stretch);
    if (!f.contains(prefix + "Draws")) continue;
    const double seconds = f.at(prefix + "Seconds");
    // Shows the draws beside the frames run: the loop may go on updating while hidden, but must
    // draw nothing.
    rows.push_back({fmt::format("frames drawn while {}", stretch),
                    fmt::format("{:.0f} of {:.0f} run in {:.1f} s", f.at(prefix + "Draws"),
                                f.at(prefix + "Frames"), seconds),
                    "none", f.at(prefix + "Draws") == 0});
    const double main = f.at(prefix + "MainCpu") / seconds;
    rows.push_back({fmt::format("CPU of the main thread a second, {}", stretch),
                    fmt::format("{:.3f} s", main), "under 0.1 s", main < 0.1});
  }
  if (has({"pacing:restoredDraws"}))
    rows.push_back({"frames drawn once restored", fmt::format("{:.0f}", at("pacing:restoredDraws")), "some",
                    at("pacing:restoredDraws") > 0});
  return rows;
}

/// Where a frame goes: the milliseconds of each pass in each of the frames, and as bare frames.
void PrintPasses(const Figures& f) {
  const std::vector<std::pair<std::string, std::string>> frames = {
      {"BM_PassesWithPlanetAlone", "planet alone"},
      {"BM_PassesWithUpgrades", "upgrades"},
      {"BM_PassesWithBeamShieldSatellitesRocketsAndEvent", "gun and all"}};
  std::vector<std::string> passes;
  // Collects the union of the passes of the three frames, in the order in which the sorted map
  // first gives them.
  for (const auto& [name, value] : f) {
    for (const auto& [frame, title] : frames) {
      // The colon keeps out the benchmark's own time, which is stored under the bare name.
      if (!name.starts_with(frame + ":")) continue;
      const std::string pass = name.substr(frame.size() + 1);
      // A set-up time belongs to the pass it is named after and is printed in that pass's cell,
      // not as a row.
      if (pass.ends_with(GameScene::kSetUp)) continue;
      if (std::ranges::find(passes, pass) == passes.end()) passes.push_back(pass);
    }
  }
  if (passes.empty()) return;
  // Remains 0 when the bare frame was not run; the cells then show milliseconds without a ratio,
  // which avoids a division by zero.
  const double bare = f.contains("BM_BareFrame") ? f.at("BM_BareFrame") : 0;
  fmt::print(
      "\nwhere a frame goes, each pass waited for on its own: ms (bare frames), then the ms of it before the "
      "wait, set up and handed to the driver\n{:<14}",
      "pass");
  for (const auto& [frame, title] : frames) fmt::print("  {:>23}", title);
  fmt::print("\n");
  for (const std::string& pass : passes) {
    fmt::print("{:<14}", pass);
    for (const auto& [frame, title] : frames) {
      const std::string name = frame + ":" + pass;
      // Not every frame need have every pass; a dash keeps the columns aligned.
      if (!f.contains(name)) {
        fmt::print("  {:>23}", "-");
        continue;
      }
      const double ms = f.at(name);
      const std::string setUp =
          f.contains(name + GameScene::kSetUp) ? fmt::format(" {:.2f}", f.at(name + GameScene::kSetUp)) : "";
      // With 1.20 ms, a bare frame of 0.40 ms and 0.15 ms of set-up, the cell reads "1.20 (3.00)
      // 0.15".
      fmt::print(
          "  {:>23}",
          (bare > 0 ? fmt::format("{:.2f} ({:.2f})", ms, ms / bare) : fmt::format("{:.2f}", ms)) + setUp);
    }
    fmt::print("\n");
  }
}

void PrintTable(const std::vector<Row>& rows) {
  size_t width = 0;
  size_t figureWidth = 0;
  for (const Row& row : rows) {
    width = std::max(width, row.what.size());
    figureWidth = std::max(figureWidth, row.figure.size());
  }
  // Each inner pair of braces takes the column width from the argument after the text, so text and
  // width must stay in pairs.
  fmt::print("\n{:<{}}  {:<{}}  {:<4}  {}\n", "figure", width, "measured", figureWidth, "met", "goal");
  for (const Row& row : rows)
    fmt::print("{:<{}}  {:<{}}  {:<4}  {}\n", row.what, width, row.figure, figureWidth,
               row.isMet ? "yes" : "NO", row.goal);
}

/// Where the windows of the child processes are shown.
std::string Display() {
  if (const char* display = getenv("DISPLAY"); display && *display)
    return fmt::format("X11 display {}", display);
  // Replaces any value already set. It has to happen before the children start, because they take
  // their video driver from the inherited environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  return "SDL's offscreen driver (no DISPLAY)";
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // Comes first so that a memory child runs neither the benchmarks nor further children. Its exit
  // code is what Succeeded looks at in the parent.
  if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) return bench::RunMemoryMeasure(argv[2]);
  bool benchmarksOnly = false;
  std::vector<char*> rest;
  // Starts at 0 because the library expects the program's name in front. The bench's own option is
  // taken out, as the library would report it as unrecognised.
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--benchmarks-only") == 0) {
      benchmarksOnly = true;
      continue;
    }
    rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  // Removes the options it knows and lowers count, so whatever is left after the program's name is
  // an unknown option.
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;
  // The children's sound goes nowhere.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  bench::KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::EndFrameScene();
  benchmark::Shutdown();
  bench::Figures figures = reporter.figures;
  std::string driver;
  std::string display;
  // With --benchmarks-only display stays empty, which also suppresses the closing line about the
  // windows.
  if (!benchmarksOnly) {
    display = bench::Display();
    fmt::print("\nThe first frames, the window's pacing and memory, each in a process of its own...\n");
    bench::FirstFrames(figures, driver);
    bench::Pacing(figures);
    bench::Memory(figures);
  }
  bench::PrintPasses(figures);
  bench::PrintTable(bench::Goals(figures));
  if (!display.empty())
    fmt::print(
        "\nWindows of the first frames and the pacing: {}, SDL video driver \"{}\"; {} processors, load "
        "{}.\n",
        display, driver, std::thread::hardware_concurrency(), [] {
          double load[3] = {};
          // getloadavg returns how many values it filled in; with fewer than three a question mark
          // is printed.
          return getloadavg(load, 3) == 3 ? fmt::format("{:.1f} {:.1f} {:.1f}", load[0], load[1], load[2])
                                          : std::string("?");
        }());
  // A missed goal shows as "NO" in the table and does not change the exit code.
  return 0;
}
