/*
 * Checks the conversion between a profile in memory and its saved text, which is compact JSON
 * wrapped in Base64. One hand-written file goes through reading, writing and reading again, while
 * further tests feed in extreme floats, a very deep day chain, text that is no profile, and a
 * profile full of unusable values. Decode and Encode work on the wrapped form, FromJson and ToJson
 * on the bare JSON.
 */
#include "core/data/SaveFormat.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/helpers/Base64.h"

namespace verdantOrb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// 2030-01-15 12:00 UTC as a saved local date.
constexpr int64_t kJanuary2030 = -8583068980854775808;

/// A profile as another writer of the format writes it: floats in their double form, every key in order,
/// the day chain three deep, and one key this version does not know.
constexpr std::string_view kForeignJson =
    R"({"Version":"1.0","SoundValue":0.10000000149011612,"MusicValue":1.0,)"
    R"("PlayerData":{"HardMoney":1234,"CurrentDate":-8583068980854775808,"adsDisabled":false,"TimerAds":0,)"
    R"("InfoTutors":[{"stepTutor":3,"isCompleted":true}],"TimerSale":0,"IdSale":-1,)"
    R"("InfoGunData":{"LvlGun":2,"LvlBullet":3},"UnlockEventTypes":[1,4],"GetAchievement":[0,58],)"
    R"("BonusStaticDates":[{"bonusType":5,"Lvl":2}],"StatisticGame":[{"NamePlanet":1,"ModeGame":1,)"
    R"("CountStartGame":4,"CountCompleted":1}],"ItemSave":[{"item":1,"eventType":3,"lvl":2,"count":5}],)"
    R"("LuckyWheelInformation":{"LuckyWheelReward":[{"rewardType":4,"typeBox":2,"itemsType":0,)"
    R"("eventType":0,"valueReward":1}],"LuckySpins":2,"TimerDisplayLucky":0,)"
    R"("TimerLucky":-8583068980854775808},"BoxDates":[{"id":0,"typeBox":3,)"
    R"("timeOpen":-8583068836854775808,"openingSecond":14400},{"id":1,"typeBox":0,"timeOpen":0,)"
    R"("openingSecond":0},{"id":2,"typeBox":0,"timeOpen":0,"openingSecond":0},{"id":3,"typeBox":0,)"
    R"("timeOpen":0,"openingSecond":0}],"DailyReward":{"NextDaySession":"-8583068980854775808","Day":3},)"
    R"("GameModeData":[{"TypeModeGame":1,"countMode":2,"isOpen":true}]},)"
    R"("VerdantOrbData":{"NamePlanet":1,"ModeGame":0,"Money":98765,"StartDate":-8583068980854775808,)"
    R"("StartParameter":2000000.0,"WinParameter":80000000.0,"LoseParameter":0.0,"MaxGrowth":1234.5,)"
    R"("LastDayInfo":{"id":42,"lastDay":{"id":41,"lastDay":{"id":40,"InfoLayerPlanet":{"LayerGround":0.5,)"
    R"("LayerWater":0.0,"LayerAir":1.0,"LayerClouds":1.0},"EventPlayerActivated":[],"EventGameActivated":[],)"
    R"("MainParameter":1.0,"GrowthParameter":0.0,"KoefGrowth":0.0,"KoefGrowthMod":0.0,)"
    R"("RecessionParameter":0.0,"KoefRecession":0.0,"KoefRecessionMod":0.0,"GrowthParameterBase":0.0,)"
    R"("RecessionParameterBase":0.0},"MainParameter":2100000.0},)"
    R"("InfoLayerPlanet":{"LayerGround":0.30000001192092896,"LayerWater":0.699999988079071,"LayerAir":1.0,)"
    R"("LayerClouds":0.8999999761581421},"EventPlayerActivated":[2],"EventGameActivated":[101,150],)"
    R"("MainParameter":2123456.75,"GrowthParameter":1000.0,"KoefGrowth":1.0,"KoefGrowthMod":0.1,)"
    R"("RecessionParameter":1600.0,"KoefRecession":1.0,"KoefRecessionMod":0.1,"GrowthParameterBase":1000.0,)"
    R"("RecessionParameterBase":1600.0},"MainParametersList":[2000000.0,2100000.0],)"
    R"("LastGrowthTenDays":[{"IdDay":41,"Growth":10.5}],"BulletInformation":{"Bullet":2,"MaxBullet":5,)"
    R"("TimeStartRepair":-8583068980854775808},"ModficatorsInformation":[{"ModificatorType":3,"Level":4,)"
    R"("MaxLevel":10,"IsUpgrade":true,"TimerUpgrade":-8583068836854775808}],"EventInformation":[)"
    R"({"EventPlayerType":2,"IsSave":true,"Lvl":3,"IsUpgrade":false,"TimerUpgrade":0}],"EventActivated":[)"
    R"({"EventPlayerType":2,"UserActivate":false,"IsActivate":true,"StartDayId":40,"EndDayId":50,)"
    R"("LvlStart":3}],"EventGameActivated":[{"EventGameType":150,"IsActivate":true,"StartDayId":41,)"
    R"("EndDayId":45,"CountStart":2}],"EventGameConditionStart":{"TimerGameEvent":-8583068980854775808,)"
    R"("IdDayCanStart":44},"DefenseStateData":{"DayStart":30,"StateDefense":2,"PartNextDefense":3},)"
    R"("ItemActivated":[{"ItemsType":7,"EventType":0,"StartDayId":40,"EndDayId":60,"LvlStart":2}],)"
    R"("ShieldStateData":{"CurrentDay":42,"StartDayId":45,"EndDayId":55},)"
    R"("PlantProtectionStateData":{"CurrentDay":0,"StartDayId":0,"EndDayId":0},)"
    R"("BlockEventData":{"Activate":true,"CountDay":3,"EndDayId":45}},"TypeLanguage":2,"Extra":{"a":[1]}})";

// Enums are stored as numbers and floats as long doubles in this input, so the test pins down
// which number means which member and that the narrowing gives back the exact float.
TEST(SaveFormatTest, ReadsAFileOfAnotherWriterOfTheFormat) {
  const auto profile = SaveFormat::Decode(Base64::Encode(kForeignJson));
  ASSERT_TRUE(profile);
  // 0.10000000149011612 is the double form of the float 0.1f, so an exact comparison is right
  // here.
  EXPECT_EQ(profile->SoundValue, 0.1f);
  EXPECT_EQ(profile->TypeLanguage, TypeLanguageEnum::German);

  const PlayerData& player = *profile->PlayerData;
  EXPECT_EQ(player.HardMoney, 1234);
  EXPECT_EQ(player.CurrentDate, kJanuary2030);
  // Adding 2^63 to the saved value leaves 640303056000000000 steps of 100 ns since the year 1,
  // which is 1894708800 seconds after the start of 1970.
  EXPECT_EQ(FromSavedDate(player.CurrentDate), engine::DateTime::FromUnixSeconds(1'894'708'800));
  // Steps are numbered from zero, so a saved 3 is Step4. Reordering the enum would change the
  // meaning of existing files.
  EXPECT_EQ(player.InfoTutors.at(0)->stepTutor, StepTutorEnum::Step4);
  EXPECT_THAT(player.UnlockEventTypes, ElementsAre(EventPlayerType::Event1, EventPlayerType::Event4));
  EXPECT_THAT(player.GetAchievement,
              ElementsAre(AchievementNames::GrowthEcology1000ToDay10, AchievementNames::DirtyGround));
  EXPECT_EQ(player.StatisticGame.at(0)->ModeGame, ModeGame::GodMode);
  EXPECT_EQ(player.ItemSave.at(0)->eventType, EventPlayerType::Event3);
  EXPECT_EQ(player.LuckyWheelInformation->LuckyWheelReward.at(0)->typeBox, TypeBoxEnum::Silver);
  EXPECT_EQ(player.BoxDates.at(0)->typeBox, TypeBoxEnum::Gold);
  EXPECT_EQ(player.DailyReward->NextDaySession, "-8583068980854775808");
  EXPECT_TRUE(player.GameModeData.at(0)->isOpen);

  const VerdantOrbData& run = *profile->VerdantOrbData;
  EXPECT_EQ(run.Money, 98765);
  EXPECT_EQ(run.MaxGrowth, 1234.5f);
  const DayInfoParameters& day = *run.LastDayInfo;
  EXPECT_EQ(day.id, 42);
  EXPECT_EQ(day.MainParameter, 2123456.75f);
  EXPECT_EQ(day.KoefGrowthMod, 0.1f);
  EXPECT_EQ(day.InfoLayerPlanet->LayerWater, 0.7f);
  // Game events are stored with an offset of 100: 101 is EventGame1 and 150 is EventGame50.
  EXPECT_THAT(day.EventGameActivated, ElementsAre(EventGameType::EventGame1, EventGameType::EventGame50));
  ASSERT_TRUE(day.lastDay);
  EXPECT_EQ(day.lastDay->id, 41);
  // In the file this key comes after the nested day 40, so the value is right only if the reader
  // drops that day and then goes on with the rest of day 41.
  EXPECT_EQ(day.lastDay->MainParameter, 2100000.0f);
  EXPECT_FALSE(day.lastDay->lastDay) << "only the day before the last is kept";
  EXPECT_EQ(run.ModficatorsInformation.at(0)->ModificatorType, ModificatorType::Mod3);
  EXPECT_EQ(run.EventGameActivated.at(0)->CountStart, 2);
  EXPECT_EQ(run.DefenseStateData->StateDefense, StateDefenseEnum::Shield);
  EXPECT_EQ(run.DefenseStateData->PartNextDefense, PartDefenseEnum::Three);
  EXPECT_EQ(run.ItemActivated.at(0)->ItemsType, ItemsTypeEnum::ItemStopRecession);
  EXPECT_EQ(run.ShieldStateData->EndDayId, 55);
  EXPECT_TRUE(run.BlockEventData->Activate);
}

// The input has long floats and an unknown key, so the output is expected to differ from it. What
// must hold is that the written form is stable when read and written again.
TEST(SaveFormatTest, WritesCompactJsonInDeclarationOrderThatReadsBackTheSame) {
  const auto profile = SaveFormat::Decode(Base64::Encode(kForeignJson));
  ASSERT_TRUE(profile);
  const std::string json = SaveFormat::ToJson(*profile);
  // Floats come out in their shortest form that reads back the same, 0.1 instead of
  // 0.10000000149011612, and a whole number keeps its fraction as 1.0.
  EXPECT_THAT(
      json, StartsWith(R"({"Version":"1.0","SoundValue":0.1,"MusicValue":1.0,"PlayerData":{"HardMoney":1234,)"
                       R"("CurrentDate":-8583068980854775808,"adsDisabled":false,)"));
  EXPECT_THAT(json, HasSubstr(R"("VerdantOrbData":{"NamePlanet":1,"ModeGame":0,"Money":98765,)"));
  // The closing brace is part of the match: with the unknown key dropped, TypeLanguage is the last
  // key of the object.
  EXPECT_THAT(json, HasSubstr(R"("TypeLanguage":2})"));
  // This can look for a space anywhere because no string in this profile contains one.
  EXPECT_EQ(json.find(' '), std::string::npos);
  EXPECT_EQ(json.find("Extra"), std::string::npos);
  // The last day carries the day before it, which carries none.
  EXPECT_THAT(json, HasSubstr(R"("LastDayInfo":{"id":42,"lastDay":{"id":41,"InfoLayerPlanet")"));

  const std::string file = SaveFormat::Encode(*profile);
  EXPECT_EQ(Base64::Decode(file), json);
  const auto again = SaveFormat::Decode(file);
  ASSERT_TRUE(again);
  // Comparing the two texts covers each written field at once, without a list of fields to keep up
  // to date.
  EXPECT_EQ(SaveFormat::ToJson(*again), json);
}

// Each float goes through text and back. JSON has no notation for infinity or NaN, so the writer
// must replace them, or the whole profile would become unreadable because of one bad number.
TEST(SaveFormatTest, FloatsReadBackBitForBitAndNonFiniteOnesAreWrittenFinite) {
  constexpr float kMax = std::numeric_limits<float>::max();
  // Finite values return unchanged, down to the smallest denormal and the step right after 1.
  // Infinity becomes the largest float with its sign kept, and NaN becomes 0.
  const struct {
    float written;
    float read;
  } cases[] = {
      {0.1f, 0.1f},
      {0.3f, 0.3f},
      {-0.0f, -0.0f},
      {1.0f / 3, 1.0f / 3},
      {16777216.0f, 16777216.0f},
      {123456.789f, 123456.789f},
      {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
      {std::numeric_limits<float>::min(), std::numeric_limits<float>::min()},
      {kMax, kMax},
      {std::nextafter(1.0f, 2.0f), std::nextafter(1.0f, 2.0f)},
      {std::numeric_limits<float>::infinity(), kMax},
      {-std::numeric_limits<float>::infinity(), -kMax},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const auto& [written, read] : cases) {
    GameData profile;
    profile.VerdantOrbData->LastDayInfo->MainParameter = written;
    const std::string json = SaveFormat::ToJson(profile);
    // The search is case-sensitive, so keys such as InfoLayerPlanet do not count as a match.
    EXPECT_EQ(json.find("inf"), std::string::npos) << written;
    EXPECT_EQ(json.find("nan"), std::string::npos) << written;
    const auto back = SaveFormat::FromJson(json);
    ASSERT_TRUE(back);
    // Compares the bits because -0.0f == 0.0f is true, so an ordinary comparison would miss a lost
    // sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(back->VerdantOrbData->LastDayInfo->MainParameter),
              std::bit_cast<uint32_t>(read))
        << written;
  }
}

// A reader that called itself for each nested day could run out of stack on such a file. The text
// is therefore built by loops, 100000 days deep, and must still load with just two days kept.
TEST(SaveFormatTest, AnyDepthOfDaysLoadsWithoutRecursingIntoIt) {
  constexpr int kDepth = 100'000;
  std::string json = R"({"VerdantOrbData":{"LastDayInfo":)";
  // Opens the days from the outside in: the outermost has id 100000 and the innermost numbered one
  // has id 1. An empty object then ends the chain.
  for (int i = kDepth; i > 0; --i) json += R"({"id":)" + std::to_string(i) + R"(,"lastDay":)";
  json += "{}";
  // Closes each day with a key that follows its nested day, so the reader has to find its way back
  // out of the chain to see it.
  for (int i = 0; i < kDepth; ++i) json += R"(,"MainParameter":5.0})";
  json += "}}";

  const auto profile = SaveFormat::FromJson(json);
  ASSERT_TRUE(profile);
  const DayInfoParameters& day = *profile->VerdantOrbData->LastDayInfo;
  EXPECT_EQ(day.id, kDepth);
  // The outermost 5.0 stands at the very end of the text, behind all the nested days, so it proves
  // that the reader skipped them and carried on at the right level.
  EXPECT_EQ(day.MainParameter, 5.0f);
  ASSERT_TRUE(day.lastDay);
  EXPECT_EQ(day.lastDay->id, kDepth - 1);
  EXPECT_FALSE(day.lastDay->lastDay);
}

TEST(SaveFormatTest, WhatIsNotAProfileIsRefused) {
  // Covers empty and cut-off text, valid JSON whose top level is not an object, and a string with
  // the byte 0xFF, which cannot occur in UTF-8.
  for (const std::string_view json :
       {"", "{", "[]", "42", "null", R"({"Version":"1.0")", "{\"a\":\"\xff\"}"}) {
    EXPECT_FALSE(SaveFormat::FromJson(json)) << json;
  }
  EXPECT_FALSE(SaveFormat::Decode("not base64 at all!"));
  // No key is required, so an empty object is a profile made of default values.
  EXPECT_TRUE(SaveFormat::FromJson("{}"));

  // 25 MB of trailing spaces are still valid JSON. In Base64 the text grows by a third to about 33
  // MB, which is beyond what Decode accepts, while FromJson has no such limit at this size.
  const std::string huge = "{}" + std::string(25 << 20, ' ');
  EXPECT_TRUE(SaveFormat::FromJson(huge));
  EXPECT_FALSE(SaveFormat::Decode(Base64::Encode(huge))) << "no profile is 33 MB long";
}

// The input is valid JSON with something wrong in nearly every field. Loading must succeed and
// repair each field on its own, so that one bad value does not cost the player the whole profile.
TEST(SaveFormatTest, MissingKeysKeepTheConstructorsValuesAndUnusableValuesAreBroughtIntoRange) {
  const auto profile = SaveFormat::FromJson(
      R"({"SoundValue":7,"MusicValue":"loud","TypeLanguage":9,"PlayerData":{"HardMoney":-5,"TimerAds":-1,)"
      R"("InfoGunData":{"LvlGun":0},"InfoTutors":[{"stepTutor":99,"isCompleted":true},{"isCompleted":true},)"
      R"({"stepTutor":1,"isCompleted":1}],"UnlockEventTypes":[3,77,"x",2],"ItemSave":[)"
      R"({"item":2,"eventType":0,"lvl":1,"count":0},{"item":2,"eventType":0,"lvl":2,"count":3}],)"
      R"("LuckyWheelInformation":{"LuckyWheelReward":[{"rewardType":42,"valueReward":5}],"LuckySpins":-3},)"
      R"("BoxDates":[{"id":2,"typeBox":4,"openingSecond":-7},{"id":0,"typeBox":12},{"id":9,"typeBox":1}],)"
      R"("DailyReward":{"NextDaySession":"tomorrow","Day":-1},"GameModeData":[{"countMode":5}]},)"
      R"("VerdantOrbData":{"ModeGame":17,"Money":1e30,"MaxGrowth":1e39,"StartParameter":-1e39,)"
      R"("LastDayInfo":{"id":-4,"EventPlayerActivated":[1,0,10]},"BulletInformation":{"Bullet":9,"MaxBullet":4},)"
      R"("LastGrowthTenDays":[{"IdDay":1},{"IdDay":2},{"IdDay":3},{"IdDay":4},{"IdDay":5},{"IdDay":6},)"
      R"({"IdDay":7},{"IdDay":8},{"IdDay":9},{"IdDay":10},{"IdDay":11},{"IdDay":12}],)"
      R"("DefenseStateData":{"StateDefense":8,"PartNextDefense":-1},"ModficatorsInformation":[)"
      R"({"ModificatorType":2,"Level":-2,"TimerUpgrade":9223372036854775807}]}})");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->Version, "1.0");
  // 7 is pulled down to 1, the top of the range. The text given for MusicValue is no number at
  // all, so that field stays at its default.
  EXPECT_EQ(profile->SoundValue, 1.0f);
  EXPECT_EQ(profile->MusicValue, 1.0f);
  EXPECT_EQ(profile->TypeLanguage, TypeLanguageEnum::English);

  const PlayerData& player = *profile->PlayerData;
  EXPECT_EQ(player.HardMoney, 0);
  // The key is missing from the input, and the default is -1 rather than 0, so a reader that
  // zeroed absent fields would fail here.
  EXPECT_EQ(player.IdSale, -1);
  // Gun levels start at 1: the saved 0 is raised, and the missing LvlBullet gets the same value by
  // default.
  EXPECT_EQ(player.InfoGunData->LvlGun, 1);
  EXPECT_EQ(player.InfoGunData->LvlBullet, 1);
  // Of three entries the first names step 99 and the second names none, so just the third is left.
  // Its isCompleted is the number 1, which is read as true.
  ASSERT_EQ(player.InfoTutors.size(), 1u) << "steps that name no step are dropped";
  EXPECT_EQ(player.InfoTutors[0]->stepTutor, StepTutorEnum::Step2);
  EXPECT_TRUE(player.InfoTutors[0]->isCompleted);
  // 77 and the text are left out, and the others keep the order of the file instead of being
  // sorted.
  EXPECT_THAT(player.UnlockEventTypes, ElementsAre(EventPlayerType::Event3, EventPlayerType::Event2));
  ASSERT_EQ(player.ItemSave.size(), 1u) << "empty stacks are dropped";
  EXPECT_EQ(player.ItemSave[0]->count, 3);
  // Unlike the lists above, an unknown kind becomes None instead of being removed, because
  // removing it would shift the sectors behind it to other places.
  ASSERT_EQ(player.LuckyWheelInformation->LuckyWheelReward.size(), 1u) << "a wheel sector keeps its place";
  EXPECT_EQ(player.LuckyWheelInformation->LuckyWheelReward[0]->rewardType, RewardTypeEnum::None);
  EXPECT_EQ(player.LuckyWheelInformation->LuckySpins, 0);
  // There are four slots whatever the file holds, each at the index of its id. The file lists ids
  // 2, 0 and 9: box 2 goes to index 2 although it comes first, 9 has no slot, and 1 and 3 are
  // filled in.
  ASSERT_EQ(player.BoxDates.size(), 4u);
  for (int id = 0; id < 4; ++id) EXPECT_EQ(player.BoxDates[id]->id, id);
  EXPECT_EQ(player.BoxDates[0]->typeBox, TypeBoxEnum::None);
  EXPECT_EQ(player.BoxDates[2]->typeBox, TypeBoxEnum::Platinum);
  EXPECT_EQ(player.BoxDates[2]->openingSecond, 0);
  // The word in the file is no date, so it is replaced by text that parses, and later code can
  // rely on that.
  EXPECT_TRUE(ParseSavedDateText(player.DailyReward->NextDaySession));
  EXPECT_EQ(player.DailyReward->Day, 0);
  // The entry has a count but no mode to which it could belong, so it is dropped.
  EXPECT_TRUE(player.GameModeData.empty());
  // Takes the saved value -1 through a date and back, which gives the latest date the calendar
  // allows. The timers set to -1 and to the largest 64-bit number both have to end up there.
  const int64_t latest = ToSavedDate(FromSavedDate(-1));
  EXPECT_EQ(player.TimerAds, latest) << "a date beyond the calendar is its last day";

  const VerdantOrbData& run = *profile->VerdantOrbData;
  EXPECT_EQ(run.ModeGame, ModeGame::Default);
  EXPECT_EQ(run.Money, 0) << "a number beyond the field's range is not used";
  // Floats are treated differently from the integer above: 1e39 is past the float limit of about
  // 3.4e38 and is cut to it, with the sign kept, while 1e30 for Money is ignored.
  EXPECT_EQ(run.MaxGrowth, std::numeric_limits<float>::max());
  EXPECT_EQ(run.StartParameter, -std::numeric_limits<float>::max());
  EXPECT_EQ(run.LastDayInfo->id, 0);
  // The saved 0 stays as None, since it is a member of the enum, while 10 names no event and is
  // dropped.
  EXPECT_THAT(run.LastDayInfo->EventPlayerActivated,
              ElementsAre(EventPlayerType::Event1, EventPlayerType::None));
  // The count may not exceed the maximum saved beside it, so 9 becomes 4.
  EXPECT_EQ(run.BulletInformation->Bullet, 4);
  // Twelve entries are cut to ten from the front: days 1 and 2 go, and the newest ones stay.
  ASSERT_EQ(run.LastGrowthTenDays.size(), 10u);
  EXPECT_EQ(run.LastGrowthTenDays.front()->IdDay, 3);
  // An unknown state falls back to None, and a part of -1 falls back to One, each without touching
  // the other.
  EXPECT_EQ(run.DefenseStateData->StateDefense, StateDefenseEnum::None);
  EXPECT_EQ(run.DefenseStateData->PartNextDefense, PartDefenseEnum::One);
  EXPECT_EQ(run.ModficatorsInformation.at(0)->Level, 0);
  EXPECT_EQ(run.ModficatorsInformation[0]->TimerUpgrade, latest);
}

}  // namespace
}  // namespace verdantOrb
