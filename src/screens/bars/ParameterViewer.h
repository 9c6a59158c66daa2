// The readouts of the planet's values on the top bar: each eases toward its value and rewrites its label
// only when the text it shows changes.
#pragma once

#include <string>

#include "core/data/DataListeners.h"
#include "core/helpers/SmoothChangers.h"
#include "core/numbers/BigNumber.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// The short text of a float of any magnitude, rounded half to even, "-" before a value below 0.
std::string ShortFloatText(float shown);

/// Held by value inside its screen, which calls UpdateParameter once a frame.
class ParameterViewerFloat : public IParameterListener {
 public:
  ParameterViewerFloat(engine::Label* valueText, ParameterType parameterType, bool isNeedShort)
      : valueText(valueText), parameterType(parameterType), isNeedShort(isNeedShort) {}
  ParameterViewerFloat(const ParameterViewerFloat&) = delete;
  ParameterViewerFloat& operator=(const ParameterViewerFloat&) = delete;

  void SetType(ParameterType type) { parameterType = type; }
  void Init();
  void UpdateParameter();
  void OnParameterChange(ParameterType type, ParameterValue newValue) override;
  void OnChangeLayerPlanet(const Live<InfoLayer>& /*infoLayer*/) override {}
  void Release();

  float Shown() const { return smoothFloatChanger.CurValue(); }

 private:
  void Write();

  engine::Label* valueText;
  ParameterType parameterType;
  bool isNeedShort;
  SmoothFloatChanger smoothFloatChanger;
};

/// The 64-bit siblings, for values that the store does not give as floats. `isShort` picks the short text
/// of the signed value over the grouped digits.
class ParameterViewerInt : public IParameterListener {
 public:
  ParameterViewerInt(engine::Label* valueText, ParameterType parameterType, bool isShort = false)
      : valueText(valueText), parameterType(parameterType), isShort(isShort) {}
  ParameterViewerInt(const ParameterViewerInt&) = delete;
  ParameterViewerInt& operator=(const ParameterViewerInt&) = delete;

  void Init();
  /// With a mark, the short text of the absolute value after "-" or "+".
  void Init(bool isNeedMark);
  void UpdateParameter();
  void UpdateParameter(bool isNeedMark);
  void OnParameterChange(ParameterType type, ParameterValue newValue) override;
  void OnChangeLayerPlanet(const Live<InfoLayer>& /*infoLayer*/) override {}
  void Release();

  /// The text of a 64-bit value as this viewer writes it.
  std::string Format(int64_t value, bool isNeedMark) const;

 private:
  void Write(bool isNeedMark);

  engine::Label* valueText;
  ParameterType parameterType;
  bool isShort;
  bool hasMark = false;
  SmoothInt64Changer smoothIntChanger;
};

/// The variant that shows the short big-number text.
class ParameterViewerShortInt : public ParameterViewerInt {
 public:
  ParameterViewerShortInt(engine::Label* valueText, ParameterType parameterType)
      : ParameterViewerInt(valueText, parameterType, true) {}
};

}  // namespace verdantOrb
