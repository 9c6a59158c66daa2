#include "core/data/SaveFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/Common.h"
#include "core/data/ProfileRepair.h"
#include "core/helpers/Base64.h"

namespace verdantOrb::SaveFormat {
namespace {

/// Floats are kept as floats, so that a float reads back bit for bit.
using SaveJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// The last day and the day before it are written.
constexpr int kWrittenDays = 2;
/// A "lastDay" key this deep belongs to the day before the day before the last, which is not read.
constexpr size_t kDeepestReadDayLink = 3;
/// Deeper than any record of the profile; what lies below is not read.
constexpr size_t kDeepestContainer = 8;

template <class T>
constexpr bool kIsDayLink = std::is_same_v<T, Live<DayInfoParameters>>;

class Writer {
 public:
  std::string text;

  void Value(bool value) { text += value ? "true" : "false"; }
  void Value(int value) { Whole(value); }
  void Value(int64_t value) { Whole(value); }
  void Value(const std::string& value);

  void Value(float value) {
    const float finite = std::isnan(value)   ? 0.0f
                         : std::isinf(value) ? std::copysign(std::numeric_limits<float>::max(), value)
                                             : value;
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), finite);
    const std::string_view number(buffer.data(), result.ptr);
    text += number;
    if (number.find_first_of(".e") == std::string_view::npos) text += ".0";
  }

  template <NamedEnum E>
  void Value(E value) {
    Whole(static_cast<int>(value));
  }

  template <class T>
  void Value(const std::vector<T>& list) {
    text += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) text += ',';
      Value(list[i]);
    }
    text += ']';
  }

  template <Record T>
  void Value(const Live<T>& record) {
    Value(record ? *record : T());
  }

  template <Record T>
  void Value(const T& record) {
    constexpr bool isDay = std::is_same_v<T, DayInfoParameters>;
    if constexpr (isDay) ++openDays;
    text += '{';
    bool isFirst = true;
    record.VisitFields([&](std::string_view name, const auto& field) {
      if constexpr (kIsDayLink<std::remove_cvref_t<decltype(field)>>) {
        if (!field || openDays >= kWrittenDays) return;
      }
      if (!std::exchange(isFirst, false)) text += ',';
      Value(std::string(name));
      text += ':';
      Value(field);
    });
    text += '}';
    if constexpr (isDay) --openDays;
  }

 private:
  template <class Number>
  void Whole(Number value) {
    std::array<char, 24> buffer;
    text.append(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr);
  }

  int openDays = 0;
};

void Writer::Value(const std::string& value) {
  text += '"';
  for (const char c : value) {
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr std::string_view kHex = "0123456789abcdef";
      text += "\\u00";
      text += kHex[static_cast<unsigned char>(c) >> 4];
      text += kHex[c & 15];
    } else {
      text += c;
    }
  }
  text += '"';
}

/// Builds the document without what lies deeper than any record of the profile and without the days
/// before the day before the last, so that neither parsing nor the document recurses into a deep chain.
/// Floats are read from their text, so that they come back bit for bit.
class PrunedDocument : public nlohmann::json_sax<nlohmann::json> {
 public:
  SaveJson root;

  bool null() override { return Add(SaveJson()); }
  bool boolean(bool value) override { return Add(SaveJson(value)); }
  bool number_integer(int64_t value) override { return Add(SaveJson(value)); }
  bool number_unsigned(uint64_t value) override { return Add(SaveJson(value)); }
  bool number_float(double, const std::string& text) override {
    const float value = std::strtof(text.c_str(), nullptr);
    return Add(SaveJson(std::isinf(value) ? std::copysign(std::numeric_limits<float>::max(), value) : value));
  }
  bool string(std::string& value) override { return Add(SaveJson(std::move(value))); }
  bool binary(nlohmann::json::binary_t&) override { return Add(SaveJson()); }
  bool start_object(size_t) override { return Open(SaveJson::object()); }
  bool start_array(size_t) override { return Open(SaveJson::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    if (skippedDepth > 0) return true;
    isNextSkipped = open.size() > kDeepestReadDayLink && name == "lastDay";
    openKey = std::move(name);
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  /// The place of a new value in the open container, or null when it is not kept.
  SaveJson* Place(SaveJson value) {
    if (std::exchange(isNextSkipped, false)) return nullptr;
    if (open.empty()) return &(root = std::move(value));
    SaveJson& parent = *open.back();
    if (parent.is_object()) return &(parent[openKey] = std::move(value));
    parent.push_back(std::move(value));
    return &parent.back();
  }

  bool Add(SaveJson value) {
    if (skippedDepth == 0) Place(std::move(value));
    return true;
  }

  bool Open(SaveJson container) {
    if (skippedDepth > 0 || open.size() > kDeepestContainer) {
      ++skippedDepth;
      isNextSkipped = false;
    } else if (SaveJson* placed = Place(std::move(container))) {
      open.push_back(placed);
    } else {
      skippedDepth = 1;
    }
    return true;
  }

  bool Close() {
    if (skippedDepth > 0) {
      --skippedDepth;
    } else {
      open.pop_back();
    }
    return true;
  }

  /// An element of an open container stays in place until the container closes.
  std::vector<SaveJson*> open;
  std::string openKey;
  bool isNextSkipped = false;
  int skippedDepth = 0;
};

// Each Read keeps `out` when the value cannot be used, and returns false when an enumeration named no member.

bool Read(const SaveJson& json, bool& out) {
  if (json.is_boolean()) out = json.get<bool>();
  if (json.is_number()) out = json.get<double>() != 0;
  return true;
}

template <std::integral Whole>
void ReadWhole(const SaveJson& json, Whole& out) {
  using Limits = std::numeric_limits<Whole>;
  if (json.is_number_integer() && !json.is_number_unsigned()) {
    out = static_cast<Whole>(std::clamp<int64_t>(json.get<int64_t>(), Limits::min(), Limits::max()));
  } else if (json.is_number_unsigned()) {
    const auto value = json.get<uint64_t>();
    // A 64-bit value written without its sign is the same bits.
    out = sizeof(Whole) == sizeof(uint64_t) ? static_cast<Whole>(value)
                                            : static_cast<Whole>(std::min<uint64_t>(value, Limits::max()));
  } else if (json.is_number_float()) {
    // A fraction is cut off; a number beyond the field's range is not used.
    const double value = std::trunc(static_cast<double>(json.get<float>()));
    if (value >= static_cast<double>(Limits::min()) && value < static_cast<double>(Limits::max())) {
      out = static_cast<Whole>(value);
    }
  }
}

bool Read(const SaveJson& json, int& out) {
  ReadWhole(json, out);
  return true;
}

bool Read(const SaveJson& json, int64_t& out) {
  ReadWhole(json, out);
  return true;
}

bool Read(const SaveJson& json, float& out) {
  if (!json.is_number()) return true;
  const float value = json.is_number_float()      ? json.get<float>()
                      : json.is_number_unsigned() ? static_cast<float>(json.get<uint64_t>())
                                                  : static_cast<float>(json.get<int64_t>());
  if (!std::isnan(value))
    out = std::isinf(value) ? std::copysign(std::numeric_limits<float>::max(), value) : value;
  return true;
}

bool Read(const SaveJson& json, std::string& out) {
  if (json.is_string()) out = json.get<std::string>();
  return true;
}

template <NamedEnum E>
bool Read(const SaveJson& json, E& out) {
  if (!json.is_number_integer()) return false;
  const int64_t value = json.get<int64_t>();
  if (!std::in_range<int>(value) || !IsMember(static_cast<E>(value))) return false;
  out = static_cast<E>(value);
  return true;
}

template <Record T>
bool Read(const SaveJson& json, T& out);

template <Record T>
bool Read(const SaveJson& json, Live<T>& out) {
  if (!json.is_object()) return true;
  if (!out) out = MakeLive<T>();
  return Read(json, *out);
}

/// Wheel sectors are shown by their place, so one that cannot be read stays as an empty sector.
template <class T>
constexpr bool kKeepsUnknownMembers = std::is_same_v<T, Live<LuckyWheelData>>;

template <class T>
T NewItem() {
  if constexpr (requires { typename T::element_type; }) {
    return MakeLive<typename T::element_type>();
  } else {
    return T{};
  }
}

template <class T>
bool Read(const SaveJson& json, std::vector<T>& out) {
  if (!json.is_array()) return true;
  out.clear();
  for (const SaveJson& item : json) {
    T value = NewItem<T>();
    if (Read(item, value) || kKeepsUnknownMembers<T>) out.push_back(std::move(value));
  }
  return true;
}

template <Record T>
bool Read(const SaveJson& json, T& out) {
  bool isKnown = true;
  out.VisitFields([&](std::string_view name, auto& field) {
    const auto found = json.find(std::string(name));
    if (found != json.end()) {
      isKnown &= Read(*found, field);
    } else if constexpr (NamedEnum<std::remove_cvref_t<decltype(field)>>) {
      isKnown = false;
    }
  });
  return isKnown;
}

}  // namespace

std::string ToJson(const GameData& profile) {
  Writer writer;
  writer.Value(profile);
  return std::move(writer.text);
}

std::string Encode(const GameData& profile) { return Base64::Encode(ToJson(profile)); }

Live<GameData> FromJson(std::string_view json) {
  PrunedDocument document;
  if (!nlohmann::json::sax_parse(json, &document) || !document.root.is_object()) return nullptr;
  auto profile = MakeLive<GameData>();
  Read(document.root, *profile);
  RepairProfile(*profile);
  return profile;
}

Live<GameData> Decode(std::string_view fileText) {
  // A profile grows by a number a day and stays far below this after any run; a file beyond it is damaged,
  // and reading it would hold up the start.
  constexpr size_t kLargestFileBytes = 32 << 20;
  if (fileText.size() > kLargestFileBytes) return nullptr;
  const auto json = Base64::Decode(fileText);
  return json ? FromJson(*json) : nullptr;
}

}  // namespace verdantOrb::SaveFormat
