// The four timed box slots: adding a box, opening it when ready, at once for crystals or an hour sooner
// for a video, and rolling its rewards. A slot is paid and opened once; a box is never paid for without
// a free slot.
#pragma once

#include <string>
#include <vector>

#include "core/Common.h"
#include "core/data/PlayerData.h"
#include "economy/boxes/BoxConfig.h"
#include "economy/boxes/IBox.h"
#include "economy/rewards/RewardInfo.h"

namespace verdantOrb {

class ItemsController;
class RewardController;

/// A reward as rolled, with what its row on the opened-box screen shows.
struct RolledReward {
  RewardInfo reward;
  std::string icon;
  std::string topTitle;
  std::string bottomTitle;
};

class BoxController : public Component {
 public:
  static constexpr int kVideoSeconds = 3600;

  void Init(BoxInfoConfig boxInfoConfig);
  void SetTargets(ItemsController& items, RewardController& rewardController);

  /// False, with nothing kept, when the type has no config or every slot is taken; the latter shows the
  /// no-place message.
  bool AddNewBox(TypeBoxEnum type);
  /// Whether a slot is empty, to be asked before any payment for a box.
  static bool HasFreeSlot();
  /// Opens a ready box of that type in that slot and grants its rewards. False, with nothing granted, when
  /// the slot does not hold that box or it is not ready yet.
  bool OpenBox(TypeBoxEnum typeBox, int idBox);
  /// Opens a box still counting for its crystal price; nothing is spent unless it opens.
  bool OpenNow(int idBox);
  /// Clamp(whole minutes left / 10, 1, 2147483647); 0 for an empty or ready slot.
  static int OpenNowPrice(int idBox);
  /// After a watched video: the slot opens an hour sooner. False for an empty slot.
  bool SpeedUpForVideo(int idBox);
  /// Seconds until the slot opens; negative once ready.
  static double SecondsLeft(int idBox);
  static bool IsReady(int idBox);
  /// Rolls the rewards of a box type and tells the opened-box screen.
  std::vector<RewardInfo> GetRewardBox(TypeBoxEnum type);
  const BoxInfo* GetInfoBox(TypeBoxEnum type) const;
  /// The weighted pick over the rows; the rows must not be empty.
  TypeBoxEnum GetBox(const std::vector<ChangeRewardBox>& changeBoxs) const;

  void AddBoxListener(IBox& listener) { boxListeners.Add(listener); }
  void RemoveBoxListener(IBox& listener) { boxListeners.Remove(listener); }
  void UpdateBox(int id);

  const BoxInfoConfig& Config() const { return boxConfigs; }

  /// The opened-box screen: the box's icon and title, then its rolled rewards in draw order.
  Signal<const BoxInfo&, const std::vector<RolledReward>&> onBoxOpened;
  /// Every slot is taken: raised after the no-place message is shown.
  Signal<> onNoPlace;
  /// The storage button's attention animation.
  Signal<> onAttention;

  std::string keyNoPlaceTitle = "box_noPlace_Title";
  std::string keyNoPlaceDescr = "box_noPlace_Descr";
  std::string keyClose = "close";
  std::string pushText = "Push_12";
  std::string pushOPenBoxText = "PushLootBoxOpen";

 protected:
  void OnUpdate() override;

 private:
  /// A box whose wait is longer than its type allows, after the clock was set back, opens in its full time.
  void ClampOpeningTimes();
  RolledReward RollItem(const BoxReward& row) const;

  BoxInfoConfig boxConfigs;
  ListenerList<IBox> boxListeners;
  ItemsController* itemsController = nullptr;
  RewardController* rewardController = nullptr;
};

}  // namespace verdantOrb
