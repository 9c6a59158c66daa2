// One candidate stack in the crafting chooser: its icon, name, level and the pieces that may be used.
#pragma once

#include <functional>

#include "core/Common.h"
#include "core/data/PlayerData.h"
#include "economy/items/ItemConfigs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Sits on the tile's root, made from "components/ItemChooseTile".
class ItemChooseCreate : public Component {
 public:
  using SelectAction = std::function<void(const ItemInfoSave&, bool)>;

  ItemChooseCreate();

  void Init(const ItemInfoSave& candidate, bool isFirst, SelectAction action);
  void SelectItem();

  const ItemInfoSave& Candidate() const { return curInfoSave; }

  std::string buttonClickAudioClip = "click";

 private:
  Label& nameText;
  Label& topText;
  Label& countText;
  Image& iconImage;
  Button& select;
  const ItemBasicConfig* curConfig = nullptr;
  ItemInfoSave curInfoSave;
  int curLvl = 0;
  bool isFirst = false;
  SelectAction selectAction;
};

}  // namespace verdantOrb
