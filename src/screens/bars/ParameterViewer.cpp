/*
 * Eases stored planet values toward their latest state and turns them into label text. A change of
 * the watched parameter only sets a new target; the per-frame update steps the value and writes
 * the label when it moved. Init seeds the value before it starts listening, and Release has to
 * undo that listening.
 */
#include "screens/bars/ParameterViewer.h"

#include <cmath>
#include <cstdlib>

#include "core/data/DataManager.h"
#include "core/helpers/StringParser.h"
#include "screens/bars/ShownText.h"

namespace verdantOrb {
namespace {

std::string ShortOf(const std::string& decimal) {
  // Text that does not parse as a number is shown as zero.
  return Numerics::BigInteger::Parse(decimal).value_or(Numerics::BigInteger()).Short();
}

std::string Magnitude(int64_t value) {
  // The magnitude of the lowest value does not fit a signed 64-bit number.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return fmt::format("{}", magnitude);
}

}  // namespace

std::string ShortFloatText(float shown) {
  // Rounded as a float, so that a value far beyond 32 or 64 bits keeps its digits.
  const float rounded = std::nearbyint(shown);
  // The fixed format writes out all digits without an exponent, so 3e20, too large for 64 bits,
  // still reaches the big-number parser whole. An infinity takes the "0" branch, as it has no
  // digits to parse.
  const std::string text = std::isfinite(rounded) ? ShortOf(fmt::format("{:.0f}", std::fabs(rounded))) : "0";
  return shown >= 0 ? text : "-" + text;
}

void ParameterViewerFloat::Init() {
  DataManager& store = DataManager::Instance();
  smoothFloatChanger.Init(AsFloat(store.GetValueParameter(parameterType)));
  Write();
  store.AddParameterListener(*this);
}

void ParameterViewerFloat::OnParameterChange(ParameterType type, ParameterValue newValue) {
  if (type == parameterType) smoothFloatChanger.SetNewValue(AsFloat(newValue));
}

void ParameterViewerFloat::UpdateParameter() {
  // The step is evaluated first, so the value keeps easing even without a label.
  if (smoothFloatChanger.UpdateValue() && valueText) Write();
}

void ParameterViewerFloat::Write() {
  if (!valueText) return;
  const float shown = smoothFloatChanger.CurValue();
  ShowText(*valueText, isNeedShort ? ShortFloatText(shown) : StringParser::GetFloatFormat(shown));
}

void ParameterViewerFloat::Release() {
  if (DataManager::IsAwake()) DataManager::Instance().RemoveParameterListener(*this);
}

void ParameterViewerInt::Init() { Init(false); }

void ParameterViewerInt::Init(bool isNeedMark) {
  DataManager& store = DataManager::Instance();
  // The cast drops the fraction toward zero: 7.9 starts at 7 and -7.9 at -7.
  smoothIntChanger.Init(static_cast<int64_t>(AsFloat(store.GetValueParameter(parameterType))));
  Write(isNeedMark);
  store.AddParameterListener(*this);
}

void ParameterViewerInt::OnParameterChange(ParameterType type, ParameterValue newValue) {
  if (type == parameterType) smoothIntChanger.SetNewValue(static_cast<int64_t>(AsFloat(newValue)));
}

void ParameterViewerInt::UpdateParameter() { UpdateParameter(false); }

// The mark is not remembered between calls, so a caller that passed true to Init has to pass true
// here too, or the next step writes the text without it.
void ParameterViewerInt::UpdateParameter(bool isNeedMark) {
  if (smoothIntChanger.UpdateValue() && valueText) Write(isNeedMark);
}

std::string ParameterViewerInt::Format(int64_t value, bool isNeedMark) const {
  if (!isShort) {
    if (value >= 0) return StringParser::GetMoneyStringFormat(value);
    const std::string digits = Magnitude(value);
    // Negating INT64_MIN would overflow, so that one value is shown as plain ungrouped digits.
    return fmt::format("- {}", value == INT64_MIN ? digits : StringParser::GetMoneyStringFormat(-value));
  }
  // Zero takes "+". The mark matters only for short text, since the grouped form above has already
  // returned.
  if (isNeedMark) return fmt::format("{} {}", value < 0 ? "-" : "+", ShortOf(Magnitude(value)));
  return value < 0 ? "-" + ShortOf(Magnitude(value)) : ShortOf(Magnitude(value));
}

void ParameterViewerInt::Write(bool isNeedMark) {
  if (valueText) ShowText(*valueText, Format(smoothIntChanger.CurValue(), isNeedMark));
}

void ParameterViewerInt::Release() {
  if (DataManager::IsAwake()) DataManager::Instance().RemoveParameterListener(*this);
}

}  // namespace verdantOrb
