/*
 * Turns each config entry into an asset of its kind, answers whether an item of it can be started,
 * and builds the logic object for it. Read chooses the class from the entry's type, and
 * ItemsMainConfig::Validate then checks the assets as a set. The assets are shared as const, so
 * what changes for a single item belongs in the logic made by CreateLogic, not here. Texts are
 * looked up by key at each call.
 */
#include "economy/items/ItemConfigs.h"

#include <fmt/format.h>

#include <set>

#include "core/data/DataManager.h"
#include "core/localization/Plural.h"
#include "core/localization/QLocalizationManager.h"
#include "core/numbers/BigNumber.h"
#include "economy/items/ItemLogic.h"
#include "economy/items/ItemsController.h"

namespace verdantOrb {
namespace {

/// Why an event item cannot be used on a planet whose mode has no level of its event.
constexpr std::string_view kKeyBlockPlanet = "item_block_planet";

std::string Text(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

/// A text of the tables with its placeholders filled; a translation with a broken placeholder shows as it is.
template <class... Args>
std::string Format(const std::string& text, const Args&... args) {
  try {
    // The text is known only at run time, so fmt cannot check it while compiling; a placeholder
    // that does not fit throws format_error instead.
    return fmt::format(fmt::runtime(text), args...);
  } catch (const fmt::format_error&) {
    return text;
  }
}

}  // namespace

// The body can stay out of the header because the CreateLogic methods that instantiate it are all
// defined below, where the logic classes are complete.
template <class Logic>
std::unique_ptr<ItemLogic> ItemBasicConfig::MakeLogic(int level, ItemsController& controller) const {
  auto logic = std::make_unique<Logic>();
  logic->Bind(controller);
  logic->Init(*this, level);
  return logic;
}

std::unique_ptr<ItemLogic> ItemBasicConfig::CreateItem(int) const { return nullptr; }
std::unique_ptr<ItemLogic> ItemBasicConfig::CreateLogic(int, ItemsController&) const { return nullptr; }
InfoCanUseItem ItemBasicConfig::CanUse(int, ItemsController&) const { return {false, ""}; }

std::string ItemBasicConfig::GetTopText(int level) const {
  return fmt::format("{0} {1}", Text(keyLevel), level);
}

// A sale reads one position lower than an effect: level 3 is priced by position 2, while
// LevelRow(3) reads position 3. Level 0 and levels beyond the table give 0, as does an asset
// without rows.
int ItemBasicConfig::SalePrice(int level) const {
  const auto rows = CreateItemLevel();
  if (level < 1 || level > static_cast<int>(rows.size())) return 0;
  return rows[static_cast<std::size_t>(level - 1)].Cost;
}

InfoCanUseItem ItemDayConfig::CanUse(int, ItemsController&) const {
  const auto run = DataManager::Instance().VerdantOrbData();
  const bool inForce =
      std::ranges::any_of(run->ItemActivated, [&](const auto& record) { return record->ItemsType == type; });
  // The key is filled in even when the item can be used, so a caller has to look at IsCanUse
  // before showing it.
  return {!inForce, keyBlock};
}

std::string ItemDayConfig::GetStartText(int level) const {
  return QTools::CountText(QTools::QLocalizationManager::Instance(), keyStartText,
                           LevelRow(level).CountDayEnd);
}

// Joins the name to both class names: ItemMoney defines ItemMoneyConfig::CreateLogic, which makes
// an ItemMoneyLogic. A new kind listed here needs both classes under the same stem and the
// override declared in its config class.
#define VERDANT_DAY_ITEM(Name)                                                                         \
  std::unique_ptr<ItemLogic> Name##Config::CreateLogic(int level, ItemsController& controller) const { \
    return MakeLogic<Name##Logic>(level, controller);                                                  \
  }
VERDANT_DAY_ITEM(ItemDisableShield)
VERDANT_DAY_ITEM(ItemDisableRocket)
VERDANT_DAY_ITEM(ItemIncreaseEcology)
VERDANT_DAY_ITEM(ItemUnlimitedShoot)
VERDANT_DAY_ITEM(ItemStopRecession)
VERDANT_DAY_ITEM(ItemEvent)
VERDANT_DAY_ITEM(ItemMoney)
#undef VERDANT_DAY_ITEM

InfoCanUseItem ItemEventConfig::CanUse(int, ItemsController& controller) const {
  IItemEffects* effects = controller.Effects();
  // The null test must come first. Without lent effects the item is refused with the same planet
  // message as an event that has no level in this mode.
  if (!effects || !effects->HasEventLevel(eventType)) return {false, std::string(kKeyBlockPlanet)};
  return {!effects->IsActiveEvent(eventType), keyBlock};
}

std::string ItemEventConfig::GetStartText(int level) const { return Format(Text(keyStartText), level); }

std::string ItemMoneyConfig::GetStartText(int level) const {
  BigNumber amount;
  amount.SetValue(LevelRow(level).AddMoney);
  return fmt::format("{0}: {1}", Text(keyStartText), amount.Short());
}

std::unique_ptr<ItemLogic> DefaultItemConfig::CreateLogic(int, ItemsController&) const { return nullptr; }

// Makes the base logic without binding a controller, unlike MakeLogic. It describes a stored item;
// starting one goes through CreateLogic, which answers null for this asset.
std::unique_ptr<ItemLogic> DefaultItemConfig::CreateItem(int level) const {
  auto logic = std::make_unique<ItemLogic>();
  logic->Init(*this, level);
  return logic;
}

void Read(const engine::ConfigValue& value, ItemConfigRef& out) {
  ItemsTypeEnum type = ItemsTypeEnum::None;
  // A first pass fetches only the type, which may stand anywhere in the entry and decides the
  // class; ReadShared then reads the same entry in full.
  value.ForEachMember([&](const std::string& key, const engine::ConfigValue& member) {
    if (key == "type") engine::Read(member, type);
  });
  // Each new item kind needs a case here, or its entry leaves `out` as it was. An entry without a
  // type keeps None and is refused.
  switch (type) {
    case ItemsTypeEnum::ItemEvent: out = engine::ReadShared<ItemEventConfig>(value); break;
    case ItemsTypeEnum::ItemArmageddon: out = engine::ReadShared<DefaultItemConfig>(value); break;
    case ItemsTypeEnum::ItemDisableShield: out = engine::ReadShared<ItemDisableShieldConfig>(value); break;
    case ItemsTypeEnum::ItemDisableRocket: out = engine::ReadShared<ItemDisableRocketConfig>(value); break;
    case ItemsTypeEnum::ItemIncreaseEcology:
      out = engine::ReadShared<ItemIncreaseEcologyConfig>(value);
      break;
    case ItemsTypeEnum::ItemUnlimitedShoot: out = engine::ReadShared<ItemUnlimitedShootConfig>(value); break;
    case ItemsTypeEnum::ItemStopRecession: out = engine::ReadShared<ItemStopRecessionConfig>(value); break;
    case ItemsTypeEnum::ItemMoney: out = engine::ReadShared<ItemMoneyConfig>(value); break;
    case ItemsTypeEnum::None: value.Refuse("an item asset names its \"type\"");
  }
}

void ItemsMainConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(CHANGE_LVL_ITEMS > 0, "CHANGE_LVL_ITEMS must be above 0");
  std::set<std::pair<ItemsTypeEnum, EventPlayerType>> seen;
  for (const auto& config : ItemsConfigs) {
    // This check and the next tie the event to the kind both ways, so the pair of kind and event
    // identifies an asset.
    rules.Require(config->type == ItemsTypeEnum::ItemEvent || config->eventType == EventPlayerType::None,
                  "only an ItemEvent asset names a player event");
    rules.Require(config->type != ItemsTypeEnum::ItemEvent || config->eventType != EventPlayerType::None,
                  "an ItemEvent asset names its player event");
    // Emplace reports false when the pair is already in the set. Two ItemEvent assets for
    // different events pass; two ItemMoney assets do not.
    rules.Require(seen.emplace(config->type, config->eventType).second,
                  "two assets of " + engine::NameOf(config->type) + " for one event");
  }
  // Runs after the loop because it needs the full set. Only the event assets are required to
  // exist; another kind may be absent without being reported here.
  for (int event = 1; event <= 6; ++event) {
    rules.Require(
        seen.contains({ItemsTypeEnum::ItemEvent, static_cast<EventPlayerType>(event)}),
        fmt::format("boxes and the wheel draw events 1 to 6: Event{} has no ItemEvent asset", event));
  }
}

}  // namespace verdantOrb
