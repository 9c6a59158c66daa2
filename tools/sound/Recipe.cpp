/*
 * Parses a recipe's JSON into plain structs, checking ranges and filling in defaults on the way.
 * ReadRecipe takes the rate first, since the limits on pitch, attack and cutoff depend on it, then
 * the room, and then either a list of voices or a score, as `loop` decides. Each nested object
 * gets a Fields of its own, which remembers the keys asked for, so Finish must follow the last
 * read of that object. Both branches fill the same two lists: instruments, and notes that point at
 * them by index.
 */
#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Notes.h"

namespace sound {
namespace {

using nlohmann::json;

// The ceiling in dBFS: a recipe may ask for a peak of 0, but ReadRecipe lowers it to this.
constexpr double kLoudest = -1;

// Reads the fields of one object and refuses the ones it does not know, so that a typo is not ignored.
class Fields {
 public:
  // Keeps a reference to the object, so the parsed document must outlive this reader.
  Fields(const json& object, std::string place) : object(object), place(std::move(place)) {
    if (!object.is_object()) Fail("must be an object");
  }

  // Records the key even when it is absent. The other readers all come through here, and Finish
  // relies on that record. The pointer returned leads into the document itself.
  const json* Find(const std::string& key) {
    known.insert(key);
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
  }

  // Both limits are included, but they apply only to a value that is present; the fallback is
  // returned as it is.
  double Number(const std::string& key, double fallback, double low, double high) {
    const json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_number()) Fail(key + " must be a number");
    const double number = value->get<double>();
    if (number < low || number > high) Fail(key + " must be from " + Short(low) + " to " + Short(high));
    return number;
  }

  std::string Text(const std::string& key, const std::string& fallback) {
    const json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_string()) Fail(key + " must be a text");
    return value->get<std::string>();
  }

  const json& Required(const std::string& key) {
    const json* value = Find(key);
    if (!value) Fail(key + " is missing");
    return *value;
  }

  // Names are matched exactly, upper and lower case included, and one outside the map is an error:
  // it does not turn into the fallback.
  template <class T>
  T Choice(const std::string& key, const std::map<std::string, T>& choices, T fallback) {
    const std::string name = Text(key, "");
    if (name.empty()) return fallback;
    const auto found = choices.find(name);
    if (found == choices.end()) Fail(key + " cannot be \"" + name + "\"");
    return found->second;
  }

  std::string Place(const std::string& key) const { return place + "." + key; }

  // Refuses the keys that Find was never asked for, so a call before the last read would reject
  // valid fields. It looks at one level only; nested objects need a Finish of their own.
  void Finish() const {
    for (const auto& [key, value] : object.items()) {
      if (!known.contains(key)) Fail("has no field " + key);
    }
  }

  [[noreturn]] void Fail(const std::string& what) const { throw RecipeError(place + ": " + what); }

 private:
  // std::to_string writes six decimals: 0.500000 becomes 0.5, and 20.000000 becomes "20." and then
  // 20. The point stops the erasing, so the zero of 20 survives.
  static std::string Short(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  const json& object;
  std::string place;
  std::set<std::string> known;
};

// Hands its argument back so that the check can sit inside a range-for; the result still refers to
// the caller's JSON.
const json& List(const json& value, const std::string& place) {
  if (!value.is_array() || value.empty()) throw RecipeError(place + " must be a list that is not empty");
  return value;
}

double Pitch(const json& value, const std::string& place, double rate) {
  if (value.is_number()) {
    const double hz = value.get<double>();
    if (hz <= 0 || hz >= rate / 2) throw RecipeError(place + " must be above 0 Hz and below half the rate");
    return hz;
  }
  if (!value.is_string()) throw RecipeError(place + " must be a note such as \"A4\" or a frequency in Hz");
  // The error is rethrown as a RecipeError so that its message also names the place in the recipe.
  try {
    return NoteFrequency(value.get<std::string>());
  } catch (const std::invalid_argument& error) {
    throw RecipeError(place + ": " + error.what());
  }
}

// Reads only what shapes the tone and leaves Finish to the caller, because ReadVoices goes on to
// take pitch and timing from the same Fields.
Voice ReadVoice(Fields& fields, double rate) {
  Voice voice;
  voice.wave = fields.Choice<Wave>(
      "wave",
      {{"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"noise", Wave::Noise}},
      Wave::Sine);
  if (const json* partials = fields.Find("partials")) {
    // A list in the recipe is the whole set of partials; it does not add to those a new Voice
    // starts with.
    voice.partials.clear();
    const std::string place = fields.Place("partials");
    for (const json& partial : List(*partials, place)) {
      if (!partial.is_array() || partial.size() != 2 || !partial[0].is_number() || !partial[1].is_number() ||
          partial[0].get<double>() <= 0) {
        throw RecipeError(place + ": each partial must be [ratio above 0, gain]");
      }
      voice.partials.push_back({partial[0].get<double>(), partial[1].get<double>()});
    }
  }
  voice.unison = static_cast<int>(fields.Number("unison", 1, 1, 8));
  voice.detuneCents = fields.Number("detune", 0, 0, 100);
  voice.drive = fields.Number("drive", 2, 0.1, 20);
  voice.bendSemitones = fields.Number("bend", 0, -48, 48);
  voice.bendSeconds = fields.Number("bendTime", 0, 0, 60);
  voice.volume = fields.Number("volume", 1, 0, 4);
  if (const json* vibrato = fields.Find("vibrato")) {
    Fields inner(*vibrato, fields.Place("vibrato"));
    voice.vibratoRate = inner.Number("rate", 5, 0, 20);
    voice.vibratoCents = inner.Number("cents", 10, 0, 100);
    inner.Finish();
  }
  if (const json* envelope = fields.Find("envelope")) {
    Fields inner(*envelope, fields.Place("envelope"));
    // Attack and decay last at least one sample, about 0.000045 s at a rate of 22050. Release may
    // be 0 here, since the renderer raises it to a minimum of its own.
    voice.envelope.attack = inner.Number("attack", 0.005, 1 / rate, 30);
    voice.envelope.decay = inner.Number("decay", 0.1, 1 / rate, 30);
    voice.envelope.sustain = inner.Number("sustain", 0.7, 0, 1);
    voice.envelope.release = inner.Number("release", 0.1, 0, 30);
    inner.Finish();
  }
  if (const json* filter = fields.Find("filter")) {
    Fields inner(*filter, fields.Place("filter"));
    voice.filter.kind = inner.Choice<FilterKind>("type",
                                                 {{"lowpass", FilterKind::Lowpass},
                                                  {"highpass", FilterKind::Highpass},
                                                  {"bandpass", FilterKind::Bandpass}},
                                                 FilterKind::Lowpass);
    voice.filter.cutoff = inner.Number("cutoff", 8000, 10, rate / 2);
    // Falls back to the cutoff just read, so a filter without `to` stands still; the cutoff has to
    // be read first.
    voice.filter.to = inner.Number("to", voice.filter.cutoff, 10, rate / 2);
    voice.filter.resonance = inner.Number("resonance", 0.707, 0.1, 20);
    inner.Finish();
  }
  return voice;
}

// These defaults count only when the object is there: an empty `echo` object gives a mix of 0.3,
// while a recipe without one keeps the struct's mix of 0, which AddSpace takes as off.
void ReadSpace(Fields& fields, Recipe& recipe) {
  if (const json* echo = fields.Find("echo")) {
    Fields inner(*echo, fields.Place("echo"));
    recipe.echo.delay = inner.Number("delay", 0.25, 0.001, 4);
    recipe.echo.feedback = inner.Number("feedback", 0.3, 0, 0.9);
    recipe.echo.mix = inner.Number("mix", 0.3, 0, 1);
    recipe.echo.tone = inner.Number("tone", 3000, 50, recipe.rate / 2);
    inner.Finish();
  }
  if (const json* reverb = fields.Find("reverb")) {
    Fields inner(*reverb, fields.Place("reverb"));
    recipe.reverb.size = inner.Number("size", 0.5, 0, 1);
    recipe.reverb.damping = inner.Number("damping", 0.5, 0, 0.95);
    recipe.reverb.mix = inner.Number("mix", 0.25, 0, 2);
    inner.Finish();
  }
}

// An effect: each voice plays one note, or one per pitch of a list, at its own time.
void ReadVoices(const json& voices, Recipe& recipe) {
  List(voices, "recipe.voices");
  for (size_t v = 0; v < voices.size(); ++v) {
    Fields fields(voices[v], "recipe.voices[" + std::to_string(v) + "]");
    Voice voice = ReadVoice(fields, recipe.rate);
    std::vector<double> pitches;
    const json* pitch = fields.Find("pitch");
    const std::string place = fields.Place("pitch");
    if (!pitch) {
      pitches.push_back(440);
    } else if (pitch->is_array()) {
      for (const json& each : List(*pitch, place)) pitches.push_back(Pitch(each, place, recipe.rate));
    } else {
      pitches.push_back(Pitch(*pitch, place, recipe.rate));
    }
    if (const json* to = fields.Find("to")) {
      // A target becomes an interval from the first pitch: from 440 to 880 Hz is 12 * log2(2) = 12
      // semitones. It replaces `bend` and is not held to that field's limits. Further pitches of
      // the list bend by the same interval, not to the same target.
      voice.bendSemitones = 12 * std::log2(Pitch(*to, fields.Place("to"), recipe.rate) / pitches.front());
    }
    const double at = fields.Number("at", 0, 0, 60);
    const double gate = fields.Number("length", 0.1, 0, 60);
    // Without `every`, each pitch starts at the moment the one before it is let go.
    const double every = fields.Number("every", gate, 0, 60);
    const double repeatVolume = fields.Number("repeatVolume", 1, 0, 1);
    fields.Finish();
    // The size before the push is the index the new voice is about to get.
    const int instrument = static_cast<int>(recipe.instruments.size());
    recipe.instruments.push_back(voice);
    for (size_t k = 0; k < pitches.size(); ++k) {
      // With `at` 1, `every` 0.2 and `repeatVolume` 0.5, the third pitch starts at 1.4 s with
      // volume 0.25. The first keeps volume 1 even when `repeatVolume` is 0, as pow(0, 0) is 1.
      recipe.notes.push_back({instrument, {at + k * every, gate, pitches[k], std::pow(repeatVolume, k)}});
    }
  }
}

// The JSON type decides what is whole: 2 passes, while 2.0 is held as a floating-point number and
// refused.
std::vector<int> Integers(const json& value, const std::string& place, int low, int high) {
  std::vector<int> integers;
  for (const json& each : List(value, place)) {
    if (!each.is_number_integer() || each.get<int>() < low || each.get<int>() > high) {
      throw RecipeError(place + ": each entry must be a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high));
    }
    integers.push_back(each.get<int>());
  }
  return integers;
}

// Resolves the instrument's name to its index, so the instruments must have been read before any
// part.
Part ReadPart(Fields& fields, const std::map<std::string, int>& instruments, double rate) {
  Part part;
  const std::string name = fields.Text("instrument", "");
  const auto instrument = instruments.find(name);
  if (instrument == instruments.end())
    fields.Fail("instrument \"" + name + "\" is not among the instruments");
  part.instrument = instrument->second;
  part.play = fields.Choice<Play>("play",
                                  {{"chords", Play::Chords},
                                   {"roots", Play::Roots},
                                   {"arpeggio", Play::Arpeggio},
                                   {"melody", Play::Melody}},
                                  Play::Chords);
  if (const json* rhythm = fields.Find("rhythm")) {
    for (const json& length : List(*rhythm, fields.Place("rhythm"))) {
      // Rhythm tells a note from a rest by the sign of its length, and 0 would be neither.
      // Negative lengths are therefore kept as they are.
      if (!length.is_number() || length.get<double>() == 0)
        fields.Fail("rhythm must hold lengths in beats, not 0");
      part.rhythm.push_back(length.get<double>());
    }
  }
  // The lower limit keeps the loop in Arpeggio moving, as it advances by this step.
  part.step = fields.Number("step", 0.5, 0.0625, 64);
  // Arpeggio takes a remainder by the size of the order and indexes the chord with its entries, so
  // the list must not be empty and no entry may be negative.
  if (const json* order = fields.Find("order")) part.order = Integers(*order, fields.Place("order"), 0, 15);
  if (const json* melody = fields.Find("melody")) {
    const std::string place = fields.Place("melody");
    for (const json& step : List(*melody, place)) {
      if (!step.is_array() || step.size() != 2 || !step[1].is_number() || step[1].get<double>() <= 0) {
        throw RecipeError(place + ": each step must be [note or \"-\", beats above 0]");
      }
      // Pitch returns only values above 0, which leaves 0 free to mark a rest.
      const bool isRest = step[0] == "-";
      part.melody.push_back({isRest ? 0 : Pitch(step[0], place, rate), step[1].get<double>()});
    }
  }
  if (part.play == Play::Melody && part.melody.empty()) fields.Fail("play \"melody\" needs a melody");
  part.octave = static_cast<int>(fields.Number("octave", 0, -4, 4));
  part.gate = fields.Number("gate", 1, 0.01, 16);
  part.volume = fields.Number("volume", 1, 0, 4);
  part.vary = fields.Number("vary", 0, 0, 1);
  part.strum = fields.Number("strum", 0, 0, 1);
  // Passes count from 1, and an entry beyond the score's own number of passes never comes up.
  if (const json* passes = fields.Find("passes"))
    part.passes = Integers(*passes, fields.Place("passes"), 1, 64);
  return part;
}

// Music: named instruments playing parts over a chord progression.
void ReadScore(Fields& fields, Recipe& recipe) {
  Score score;
  score.tempo = fields.Number("tempo", 72, 20, 300);
  score.chordBeats = fields.Number("chordBeats", 8, 1, 64);
  score.passes = static_cast<int>(fields.Number("passes", 1, 1, 64));
  for (const json& chord : List(fields.Required("chords"), fields.Place("chords"))) {
    auto& notes = score.chords.emplace_back();
    for (const json& note : List(chord, fields.Place("chords"))) {
      notes.push_back(Pitch(note, fields.Place("chords"), recipe.rate));
    }
    // Sorting puts the lowest note at index 0, the one that `roots` plays, and makes rising
    // arpeggio indices climb in pitch, however the recipe lists the chord.
    std::ranges::sort(notes);
  }
  std::map<std::string, int> names;
  const json& instruments = fields.Required("instruments");
  if (!instruments.is_object()) fields.Fail("instruments must be an object of named voices");
  for (const auto& [name, value] : instruments.items()) {
    Fields voice(value, fields.Place("instruments." + name));
    recipe.instruments.push_back(ReadVoice(voice, recipe.rate));
    // Finishing straight after ReadVoice means that an instrument cannot carry `pitch`, `at` or
    // `length`; in a score those come from the parts and chords.
    voice.Finish();
    names[name] = static_cast<int>(recipe.instruments.size()) - 1;
  }
  const json& parts = List(fields.Required("parts"), fields.Place("parts"));
  for (size_t p = 0; p < parts.size(); ++p) {
    Fields part(parts[p], fields.Place("parts[" + std::to_string(p) + "]"));
    score.parts.push_back(ReadPart(part, names, recipe.rate));
    part.Finish();
  }
  // Both results are derived from the whole score, so they come after the last part is added.
  recipe.loopSeconds = LoopSeconds(score);
  recipe.notes = Unroll(score);
}

}  // namespace

Recipe ReadRecipe(std::string_view text) {
  // The `false` makes a syntax error come back as a discarded value instead of the library's own
  // exception, so callers get a RecipeError here too.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) throw RecipeError("recipe: not valid JSON");
  Fields fields(document, "recipe");
  Recipe recipe;
  recipe.rate = fields.Number("rate", 22050, 8000, 96000);
  recipe.peakDb = std::min(fields.Number("peak", -3, -60, 0), kLoudest);
  if (const json* loop = fields.Find("loop")) {
    if (!loop->is_boolean()) fields.Fail("loop must be true or false");
    recipe.loops = loop->get<bool>();
  }
  ReadSpace(fields, recipe);
  if (recipe.loops) {
    ReadScore(fields, recipe);
  } else {
    ReadVoices(fields.Required("voices"), recipe);
  }
  // Must stay after the branch: it makes a loop that also holds `voices`, or an effect that holds
  // `chords`, an error.
  fields.Finish();
  return recipe;
}

}  // namespace sound
