// The enumerations that the saved profile shares with the rest of the game. Saved as their numbers.
#pragma once

#include "engine/base/Reflection.h"

namespace verdantOrb {

// Together with NamePlanet this is the key of the planet statistics, so a renumbered member would
// hand its saved counters to another mode.
NAMED_ENUM(ModeGame, Default = 0, GodMode = 1, GlobalWarming = 2, OceanProtection = 3, RedBook = 4);
// Second half of the statistics key; StartStatisticPlanet and AddWinStatisticPlanet count
// separately for each planet and mode.
NAMED_ENUM(NamePlanet, None = 0, Earth = 1);

/// What a parameter listener is told of.
NAMED_ENUM(ParameterType, None = 0, Main = 1, Growth = 2, Decline = 3, DeltaParameter = 4, GrowthBase = 5,
           DeclineBase = 6);

// One part of a stack's key: the same item with another event type or level is stored as a
// separate stack.
NAMED_ENUM(ItemsTypeEnum, None = 0, ItemEvent = 1, ItemArmageddon = 2, ItemDisableShield = 3,
           ItemDisableRocket = 4, ItemIncreaseEcology = 5, ItemUnlimitedShoot = 6, ItemStopRecession = 7,
           ItemMoney = 8);

// Levels, unlocks and activations are kept in separate lists searched by member, not indexed by
// number. Records for levels and activations are added on demand, so a new member needs no
// resizing of saved lists.
NAMED_ENUM(EventPlayerType, None = 0, Event1 = 1, Event2 = 2, Event3 = 3, Event4 = 4, Event5 = 5, Event6 = 6,
           Event7 = 7, Event8 = 8, Event9 = 9);

// Numbered from 101, clear of the EventPlayerType values 0 to 9, though the two remain distinct
// types: the ActivateEvent and GetInfoActivateEvent overloads are chosen by them. There is no None
// member, so a zero value names no event.
NAMED_ENUM(EventGameType, EventGame1 = 101, EventGame2 = 102, EventGame3 = 103, EventGame4 = 104,
           EventGame5 = 105, EventGame6 = 106, EventGame7 = 107, EventGame8 = 108, EventGame9 = 109,
           EventGame10 = 110, EventGame11 = 111, EventGame12 = 112, EventGame13 = 113, EventGame14 = 114,
           EventGame15 = 115, EventGame16 = 116, EventGame17 = 117, EventGame18 = 118, EventGame19 = 119,
           EventGame20 = 120, EventGame21 = 121, EventGame22 = 122, EventGame23 = 123, EventGame24 = 124,
           EventGame25 = 125, EventGame26 = 126, EventGame27 = 127, EventGame28 = 128, EventGame29 = 129,
           EventGame30 = 130, EventGame31 = 131, EventGame32 = 132, EventGame33 = 133, EventGame34 = 134,
           EventGame35 = 135, EventGame36 = 136, EventGame37 = 137, EventGame38 = 138, EventGame39 = 139,
           EventGame40 = 140, EventGame41 = 141, EventGame42 = 142, EventGame43 = 143, EventGame44 = 144,
           EventGame45 = 145, EventGame46 = 146, EventGame47 = 147, EventGame48 = 148, EventGame49 = 149,
           EventGame50 = 150);

// The numbers jump from 10 to 100, so walk the members through reflection, as InformListener does
// for ParameterType, and not by counting up. The final ones are offset by 99: FinalMod1 is 100 and
// FinalMod5 is 104.
NAMED_ENUM(ModificatorType, None = 0, Mod1 = 1, Mod2 = 2, Mod3 = 3, Mod4 = 4, Mod5 = 5, Mod6 = 6, Mod7 = 7,
           Mod8 = 8, Mod9 = 9, Mod10 = 10, FinalMod1 = 100, FinalMod2 = 101, FinalMod3 = 102, FinalMod4 = 103,
           FinalMod5 = 104);

// There is no None member: 0 is a real bonus, so a zeroed value cannot stand for no bonus.
NAMED_ENUM(BonusStaticType, ProtectionMissiles = 0, ProjectileDamage = 1, EventDamage = 2, EventDurations = 3,
           ShieldPenetration = 4, CashBonus = 5);

// Zero is None, so a zeroed value names no reward.
NAMED_ENUM(RewardTypeEnum, None = 0, Money = 1, HardMoney = 2, Item = 3, LootBox = 4, FreeSpins = 5);

// None marks a free slot: AddBox fills the first slot that has it, and RemoveBox refuses to clear
// one that already does.
NAMED_ENUM(TypeBoxEnum, None = 0, Default = 1, Silver = 2, Gold = 3, Platinum = 4);

// Saved together with a PartDefenseEnum and a day in one record, which SetPartStateDefense
// replaces as a whole. A run's first stage comes from its mode.
NAMED_ENUM(StateDefenseEnum, None = 0, Basic = 1, Shield = 2, Rocket = 3, PlantProtection = 4);
// The part within a defence stage; SaveStartParameters begins each run at One, not at None.
NAMED_ENUM(PartDefenseEnum, None = 0, One = 1, Two = 2, Three = 3, Four = 4, Five = 5);

// Each number is one below the name: Step1 is 0 and Step16 is 15. With no None member, a zero
// value means the first step. Completion is saved per step, so steps can be completed in any order
// as far as the data is concerned.
NAMED_ENUM(StepTutorEnum, Step1 = 0, Step2 = 1, Step3 = 2, Step4 = 3, Step5 = 4, Step6 = 5, Step7 = 6,
           Step8 = 7, Step9 = 8, Step10 = 9, Step11 = 10, Step12 = 11, Step13 = 12, Step14 = 13, Step15 = 14,
           Step16 = 15);

/// The counted statistics, each stored under its member name.
NAMED_ENUM(StatisticValues, GrowthEcology1000ToDay10 = 0, GrowthEcology5000ToDay10 = 1,
           GrowthEcology10000ToDay10 = 2, GrowthEcology50000ToDay10 = 3, GrowthEcology100000ToDay10 = 4,
           StartEventN = 51, CreateItemN = 52, OpenLootboxN = 53, RollRouleteN = 54, DestroyRokcetN = 55,
           WinN = 56, ShootN = 57, UpgradeFullAllMod = 58, UpgradeFullAllEvent = 59, WinToDay = 60,
           ClearSky = 61, ClearWater = 62, ClearGround = 63, DirtySky = 64, DirtyWater = 65, DirtyGround = 66,
           WinTo10000Day = 101, WinTo8000Day = 102, WinTo6000Day = 103, WinTo4000Day = 104,
           WinTo2000Day = 105, WinModeDefault = 151, WinModeGod = 152, WinModeRedBook = 153,
           WinModeOceanProtection = 154, WinModeGlobalWarming = 155);

/// One member per achievement; the name is also its id toward the game service.
NAMED_ENUM(AchievementNames, GrowthEcology1000ToDay10 = 0, GrowthEcology5000ToDay10 = 1,
           GrowthEcology10000ToDay10 = 2, GrowthEcology50000ToDay10 = 3, GrowthEcology100000ToDay10 = 4,
           StartEvent5 = 5, StartEvent30 = 6, StartEvent100 = 7, StartEvent500 = 8, StartEvent1000 = 9,
           CreateItem1 = 10, CreateItem10 = 11, CreateItem30 = 12, CreateItem50 = 13, CreateItem100 = 14,
           OpenLootbox1 = 15, OpenLootbox5 = 16, OpenLootbox10 = 17, OpenLootbox30 = 18, OpenLootbox50 = 19,
           RollRoulete5 = 20, RollRoulete10 = 21, RollRoulete30 = 22, RollRoulete50 = 23, RollRoulete100 = 24,
           DestroyRokcet1 = 25, DestroyRokcet5 = 26, DestroyRokcet30 = 27, DestroyRokcet50 = 28,
           DestroyRokcet100 = 29, Win1 = 30, Win5 = 31, Win10 = 32, Win15 = 33, Win20 = 34, Shoot10 = 35,
           Shoot50 = 36, Shoot100 = 37, Shoot500 = 38, Shoot1000 = 39, UpgradeFullAllMod = 40,
           UpgradeFullAllEvent = 41, WinToDay = 42, WinTo10000Day = 43, WinTo8000Day = 44, WinTo6000Day = 45,
           WinTo4000Day = 46, WinTo2000Day = 47, WinModeDefault = 48, WinModeGod = 49, WinModeRedBook = 50,
           WinModeOceanProtection = 51, WinModeGlobalWarming = 52, ClearSky = 53, ClearWater = 54,
           ClearGround = 55, DirtySky = 56, DirtyWater = 57, DirtyGround = 58);

}  // namespace verdantOrb
