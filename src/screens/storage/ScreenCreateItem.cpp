/*
 * Runs the crafting popup: the player picks a stack for each of two slots, pays with hard money or
 * a video, and sees the created item. SelectItem lists the candidates, SetItem passes the choice
 * to the creator and keeps the recipe it returns, and Create or CreateAds asks the creator to make
 * the item. currentInfoCreateItem links these steps: while it is null there is no price and both
 * create actions do nothing. The creator holds the chosen slots itself, so ResetCreate has to
 * clear both sides.
 */
#include "screens/storage/ScreenCreateItem.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/ItemChooseCreate.h"
#include "screens/storage/SpriteImage.h"
#include "screens/storage/VideoOffer.h"
#include "screens/upgrades/Payment.h"
#include "services/analytics/GameAnalytics.h"

namespace verdantOrb {
namespace {

// Shared by both animations and by the wait in ShowFinal, so the final panel starts to grow when
// the main panel's shrink time is over.
constexpr float kPopSeconds = 0.2f;

}  // namespace

ScreenCreateItem::ScreenCreateItem()
    : mainPanel(Part("mainPanel")),
      closeButtons{&Part<Button>("closeButton"), &Part<Button>("finalPanel/closeSecondButton")},
      createHardButton(Part<Button>("panelButton/createHardButton")),
      createAdsButton(Part<Button>("panelButton/createAdsButton")),
      selectFirstItemButton(Part<Button>("selectFirstItemButton")),
      selectSecondItemButton(Part<Button>("selectSecondItemButton")),
      firstItemImage(Part<Image>("selectFirstItemButton/firstItemImage")),
      secondItemImage(Part<Image>("selectSecondItemButton/secondItemImage")),
      costUpgrade(Part<Label>("panelButton/createHardButton/costUpgrade")),
      panelButton(Part("panelButton")),
      choosePanel(Part("choosePanel")),
      content(Part("choosePanel/content")),
      emptyText(Part("choosePanel/emptyText")),
      selectOneImage(selectFirstItemButton),
      selectTwoImage(selectSecondItemButton),
      finalPanel(Part("finalPanel")),
      nameFinalItemText(Part<Label>("finalPanel/nameFinalItemText")),
      topFinalItemText(Part<Label>("finalPanel/topFinalItemText")),
      finalItemImage(Part<Image>("finalPanel/finalItemImage")) {
  for (Button* button : closeButtons) {
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { Close(); });
  }
  const auto bind = [this](Button& button, auto action) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(*this, action);
  };
  bind(createHardButton, [this] { Create(); });
  bind(createAdsButton, [this] { CreateAds(); });
  bind(selectFirstItemButton, [this] { SelectItem(true); });
  bind(selectSecondItemButton, [this] { SelectItem(false); });
  // Keeps the price colour right when the balance changes while the popup is open; OnDestroy
  // removes the listener.
  DataManager::Instance().AddHardMoneyListener(*this);
  ResetCreate();
  mainPanel.SetActive(true);
  // At zero scale the panel is active but invisible until OnShow lets it grow.
  mainPanel.scale = Vec3(0, 0, 1);
}

ItemsCreatorController& ScreenCreateItem::Creator() {
  return VerdantGame::Instance().ItemsController().CreateController();
}

// Brings the popup back to two empty slots with no recipe. The constructor calls it too, so the
// creator is reached only if the game is awake.
void ScreenCreateItem::ResetCreate() {
  if (VerdantGame::IsAwake()) Creator().ResetCreateItem();
  currentInfoCreateItem = nullptr;
  ShowSprite(firstItemImage, defaultSprite);
  ShowSprite(secondItemImage, defaultSprite);
  for (Widget* hidden : {&finalPanel, &choosePanel, static_cast<Widget*>(&createHardButton),
                         static_cast<Widget*>(&createAdsButton), &panelButton})
    hidden->SetActive(false);
  mainPanel.SetActive(true);
  selectOneImage.SetStyle(defaultBackSprite);
  selectTwoImage.SetStyle(defaultBackSprite);
  isSelectOne = false;
  isSelectTwo = false;
}

// Grows the panel from nothing and calls EndEffect at full size. The scale is set to exactly 1 at
// the end, whatever the last animation step left.
void ScreenCreateItem::PopIn(Widget& panel) {
  panel.SetActive(true);
  panel.scale = Vec3(0, 0, 1);
  Reanimate(panel).To(panel.scale, Vec3(1), kPopSeconds).Then([this, &panel] {
    panel.scale = Vec3(1);
    EndEffect();
  });
}

// The panel is switched off only after it has shrunk, so IsActiveSelf stays true during the
// animation.
void ScreenCreateItem::PopOut(Widget& panel) {
  Reanimate(panel).To(panel.scale, Vec3(0, 0, 1), kPopSeconds).Then([&panel] { panel.SetActive(false); });
}

void ScreenCreateItem::OnShow() {
  Reanimate(mainPanel);
  mainPanel.SetActive(true);
  mainPanel.scale = Vec3(0, 0, 1);
  Sounds().Play(openScreenAudioClip);
  pause.Hold();
  // The reset comes before the panel grows, so a choice from the last visit is never seen.
  ResetCreate();
  PopIn(mainPanel);
}

void ScreenCreateItem::OnHide() { pause.Release(); }

void ScreenCreateItem::Close() {
  // A press that arrives when the screen is not shown raises no onPopupClosed and starts no
  // animation.
  if (!IsShowed()) return;
  onPopupClosed();
  PlayClick();
  // Either panel may be the visible one, depending on whether an item has just been created, so
  // both are tested.
  if (mainPanel.IsActiveSelf()) PopOut(mainPanel);
  if (finalPanel.IsActiveSelf()) PopOut(finalPanel);
  GUIController::Instance().HideScreen(*this);
}

// Clears only the mark on one slot; the chooser panel is shared by both slots, and callers hide it
// themselves.
void ScreenCreateItem::CloseChooser(bool isFirst) {
  (isFirst ? selectOneImage : selectTwoImage).SetStyle(defaultBackSprite);
  (isFirst ? isSelectOne : isSelectTwo) = false;
}

// Works as a toggle: pressing the slot whose chooser is open closes it, while pressing the other
// slot moves the chooser there and fills it anew.
void ScreenCreateItem::SelectItem(bool isFirst) {
  PlayClick();
  choosePanel.SetActive(true);
  if (IsChooserOpen(isFirst)) {
    CloseChooser(isFirst);
    choosePanel.SetActive(false);
    return;
  }
  // Unmarks the other slot first, so at most one of isSelectOne and isSelectTwo is true.
  CloseChooser(!isFirst);
  (isFirst ? selectOneImage : selectTwoImage).SetStyle(chooseBackSprite);
  (isFirst ? isSelectOne : isSelectTwo) = true;
  // The old tiles were offered for the earlier slot or choice. Their pointers are dropped along
  // with the nodes.
  for (ItemChooseCreate* tile : chooseItems) tile->node.Destroy();
  chooseItems.clear();
  int index = 0;
  for (const ItemInfoSave& candidate : Creator().ShowCanUseItem(isFirst)) {
    Widget& tile = LoadLayout("components/ItemChooseTile", content);
    // The running index keeps names apart when two candidates share item and level, as with
    // endings "2_0" and "2_1".
    tile.name = fmt::format("{}{}_{}", NameOf(candidate.item), candidate.lvl, index++);
    auto& choose = tile.Add<ItemChooseCreate>();
    choose.Init(candidate, isFirst,
                [this](const ItemInfoSave& chosen, bool first) { SetItem(chosen, first); });
    chooseItems.push_back(&choose);
  }
  emptyText.SetActive(chooseItems.empty());
}

// Without a recipe the price takes the colour for "cannot pay". Only the colour changes here; the
// button stays pressable, and Create deals with a balance that is too low.
void ScreenCreateItem::ShowPrice() {
  const bool canPay =
      currentInfoCreateItem && DataManager::Instance().CheckForSpendHard(currentInfoCreateItem->hardCost);
  costUpgrade.SetLook(canPay ? canBuyColor : notBuyColor);
}

void ScreenCreateItem::SetItem(const ItemInfoSave& candidate, bool isFirst) {
  // A null result means the slots as they now stand give nothing to create, so both pay buttons
  // are hidden below.
  currentInfoCreateItem = Creator().SetItem(isFirst, candidate.item, candidate.eventType, candidate.lvl);
  if (currentInfoCreateItem) {
    panelButton.SetActive(true);
    createHardButton.SetActive(true);
    costUpgrade.SetText(std::to_string(currentInfoCreateItem->hardCost));
    ShowPrice();
    // The video button depends on the recipe, while the hard money button is there for every one.
    createAdsButton.SetActive(currentInfoCreateItem->isAdsCost);
  } else {
    createHardButton.SetActive(false);
    createAdsButton.SetActive(false);
  }
  // The slot shows its picture even when there is no recipe yet, as after the first of two
  // choices.
  if (const ItemBasicConfig* config =
          VerdantGame::Instance().ItemsController().GetInfoItem(candidate.item, candidate.eventType))
    ShowSprite(isFirst ? firstItemImage : secondItemImage, config->iconSprite);
  choosePanel.SetActive(false);
  // Both marks are cleared directly; going through SelectItem would play another click and act as
  // a toggle.
  CloseChooser(true);
  CloseChooser(false);
}

void ScreenCreateItem::Create() {
  PlayClick();
  if (!currentInfoCreateItem) return;
  // Read before the creator is called, so a failed payment is offered with the price of this
  // recipe.
  const int price = currentInfoCreateItem->hardCost;
  std::optional<ItemInfoSave> created;
  switch (Creator().CreateItemForHardMoney(&created)) {
    case ItemsCreatorController::CreateResult::Created:
      // With the recipe gone, a second press during the closing animation stops at the null check
      // above.
      currentInfoCreateItem = nullptr;
      if (created) DisplayFinalItem(*created);
      return;
    case ItemsCreatorController::CreateResult::NotEnoughHardMoney:
      GameManager::Instance().SetStateGame(StateGameEnum::Game);
      OfferMissing(price, DataManager::Instance().HardMoney(), RewardTypeEnum::HardMoney);
      return;
    // Any other result leaves the popup and the recipe as they are.
    default: return;
  }
}

void ScreenCreateItem::CreateAds() {
  PlayClick();
  if (!currentInfoCreateItem) return;
  // The video's callback runs outside this call, and the screen may be destroyed by then. The
  // handle lets the callback notice that before it touches a member.
  Handle<ScreenCreateItem> screen(*this);
  OfferVideo(WatchAdsTypeEnum::CreateItem, [screen] {
    if (!screen || !VerdantGame::IsAwake()) return;
    std::optional<ItemInfoSave> created;
    // The creator is asked only once the callback runs; if it creates nothing, the recipe stays
    // for another try.
    if (Creator().CreateItemForVideo(&created) != ItemsCreatorController::CreateResult::Created) return;
    screen->currentInfoCreateItem = nullptr;
    if (created) screen->DisplayFinalItem(*created);
  });
}

// Swaps the main panel for the result. An item without a configuration still gets its final panel,
// with the texts and picture left unchanged.
void ScreenCreateItem::DisplayFinalItem(const ItemInfoSave& stack) {
  const ItemBasicConfig* config =
      VerdantGame::Instance().ItemsController().GetInfoItem(stack.item, stack.eventType);
  PopOut(mainPanel);
  if (config) {
    nameFinalItemText.SetText(Localised(config->keyTitle));
    topFinalItemText.SetText(config->GetTopText(stack.lvl));
    ShowSprite(finalItemImage, config->iconSprite);
  }
  // The final panel is opened by a routine, because it has to wait until the main panel has
  // shrunk.
  StartRoutine(ShowFinal());
  GameAnalytics::CreateItem(stack.item, stack.lvl, DataManager::Instance().LastDay());
}

Routine ScreenCreateItem::ShowFinal() {
  co_await RealSeconds(kPopSeconds);
  PopIn(finalPanel);
}

// The amounts passed in are ignored; ShowPrice asks the data manager whether the price can be
// paid.
void ScreenCreateItem::OnMoneyChange(int64_t, int64_t) { ShowPrice(); }

void ScreenCreateItem::OnDestroy() {
  // The data manager may already be gone at shutdown, and then there is no listener left to
  // remove.
  if (DataManager::IsAwake()) DataManager::Instance().RemoveHardMoneyListener(*this);
}

}  // namespace verdantOrb
