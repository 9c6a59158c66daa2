// One sector of the fortune wheel: the prize's picture, or its amount with the currency's icon, and the
// highlight that lights the winner.
#pragma once

#include "core/Common.h"
#include "core/data/PlayerData.h"
#include "core/numbers/BigNumber.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Sits on the tile's root, made from "components/WheelSector".
class SectorWheel : public Component {
 public:
  SectorWheel();

  void Init(const LuckyWheelData& setData);
  /// The winner's highlight fades in.
  void ActivateSector();

  const LuckyWheelData& Data() const { return data; }
  bool IsLit() const { return backSelectImage.IsActiveSelf(); }

 private:
  Label& valueText;
  Image& iconImage;
  Image& iconSecondImage;
  Widget& backSelectImage;
  LuckyWheelData data;
  BigNumber bigNumber;
};

}  // namespace verdantOrb
