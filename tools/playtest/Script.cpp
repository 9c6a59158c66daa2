/*
 * Turns one line of text into one call on the Playtest and the outcome into one line of JSON. The
 * line is split at white space, and `Run` picks the command by its first word, the number of words
 * after it and whether they read as numbers. Nothing is kept here between commands: what carries
 * over lives in the Playtest that is passed in.
 */
#include "playtest/Script.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace playtest {
namespace {

using nlohmann::json;

// There is no quoting: a name or path with a space in it becomes two words, and the count of
// arguments changes with it.
std::vector<std::string> Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The whole word must be one finite number. "12s" leaves a rest and "1e999" is out of range, so
// both give nothing; "inf" and "nan" do parse and are turned away by `isfinite`.
std::optional<double> Number(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

json Ok() { return {{"ok", true}}; }
json Fail(const std::string& why) { return {{"ok", false}, {"error", why}}; }
json Outcome(const Failure& failure) { return failure ? Fail(*failure) : Ok(); }

json StateJson(const State& state) {
  json widgets = json::array();
  for (const WidgetState& widget : state.widgets) {
    const engine::Vec2 size = widget.area.Size();
    // A braced list of pairs that each start with a string becomes an object, any other an array,
    // so the area comes out as [x, y, width, height].
    widgets.push_back({{"name", widget.name},
                       {"text", widget.text},
                       {"tappable", widget.isTappable},
                       {"area", {widget.area.min.x, widget.area.min.y, size.x, size.y}}});
  }
  json flying = json::array();
  for (const FlyingObject& object : state.flying) {
    flying.push_back({{"poolType", object.poolType},
                      {"kind", object.kind},
                      {"point", {object.point.x, object.point.y}},
                      {"seen", object.isSeen}});
  }
  json answer = Ok();
  answer["scene"] = state.scene;
  answer["gameState"] = state.gameState ? json(*state.gameState) : json(nullptr);
  answer["timeScale"] = state.timeScale;
  answer["screens"] = state.screens;
  answer["visible"] = state.visibleScreens;
  answer["widgets"] = std::move(widgets);
  answer["flying"] = std::move(flying);
  answer["profile"] = state.profile ? json::parse(*state.profile, nullptr, false) : json(nullptr);
  answer["problems"] = state.problems;
  return answer;
}

json Run(Playtest& game, const std::vector<std::string>& words) {
  const std::string& command = words[0];
  const size_t arguments = words.size() - 1;
  std::vector<double> numbers;
  for (size_t i = 1; i < words.size(); ++i) {
    // Words that are not numbers are skipped, so places in `numbers` match the arguments only when
    // `allNumbers` holds: "tap 10 x" yields one number for two arguments.
    if (const auto number = Number(words[i])) numbers.push_back(*number);
  }
  const bool allNumbers = numbers.size() == arguments;
  if (game.HasQuit() && command != "state") return Fail("the game has quit");

  if (command == "wait" && arguments == 1 && allNumbers && numbers[0] >= 0) {
    game.Wait(numbers[0]);
    return Ok();
  }
  if (command == "until" &&
      (arguments == 1 || (arguments == 2 && Number(words[2]) && *Number(words[2]) >= 0))) {
    return Outcome(game.Until(words[1], arguments == 2 ? *Number(words[2]) : 30));
  }
  if (command == "away" && arguments == 1 && allNumbers) {
    game.Away(numbers[0]);
    return Ok();
  }
  // Two numbers are a point and a single word is a name, so "tap 270 480" presses a point, while
  // "tap 270" looks for a widget called 270.
  if (command == "tap" && arguments == 2 && allNumbers) {
    game.Tap(engine::Vec2(numbers[0], numbers[1]));
    return Ok();
  }
  if (command == "tap" && arguments == 1) return Outcome(game.Tap(words[1]));
  if (command == "taker" && arguments == 2 && allNumbers) {
    const TapTaker taker = game.TakerAt(engine::Vec2(numbers[0], numbers[1]));
    json answer = Ok();
    answer["screen"] = taker.screen;
    answer["widget"] = taker.widget;
    return answer;
  }
  if (command == "drag" && arguments == 4 && allNumbers) {
    game.Drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    return Ok();
  }
  if (command == "back" && arguments == 0) {
    game.Back();
    return Ok();
  }
  if (command == "shot" && arguments == 1) return Outcome(game.Shot(words[1]));
  if (command == "state" && arguments == 0) return StateJson(game.Inspect());
  // Known commands with unfitting arguments end here too, such as "wait -1", which is why the
  // answer lists the forms.
  return Fail("not a command: " + std::string(words[0]) +
              " (wait S, until NAME [S], away S, tap NAME, tap X Y, taker X Y, drag X1 Y1 X2 Y2, back, shot "
              "FILE, state)");
}

}  // namespace

std::string RunCommand(Playtest& game, std::string_view line) {
  const auto words = Words(line);
  if (words.empty()) return Fail("an empty command").dump();
  json answer;
  // Only logic errors become an answer. A std::runtime_error goes on to the caller, and `main`
  // ends the run on it.
  try {
    answer = Run(game, words);
  } catch (const std::logic_error& error) {
    // A name that fits more than one widget.
    answer = Fail(error.what());
  }
  // Bytes that are not valid UTF-8 are replaced, as the default handler would throw on them, and
  // the indent of -1 keeps the answer on one line.
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace playtest
