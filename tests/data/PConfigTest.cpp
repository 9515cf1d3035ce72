/*
 * Checks the game's configuration in two halves. Members backed by settings are functions, so the
 * first test fills the process's settings, calls them and compares the texts; a fixture restores
 * the settings for tests that run later in the same process. The tuned constants are fixed values,
 * so they are wrapped in a variant and compared with a table of expected values by both kind and
 * content. The last two tests check rules between constants: the length and range of the activity
 * rates, and the order and limits of the tutorial stages.
 */
#include "data/PConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "framework/GameSettings.h"

namespace {

// Changes the process's settings for one test and puts them back afterwards.
class PConfigSettingsTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has ended the test body early, so a half-filled set of settings does
  // not reach later tests. The whole object is assigned back, not just the names that the test
  // set.
  void TearDown() override { GameSettings() = m_saved; }

 private:
  // A copy, not a reference, taken when the fixture is constructed and so before the body's first
  // Set; a reference would follow the changes and leave nothing to restore.
  platform::Settings m_saved = GameSettings();
};

TEST_F(PConfigSettingsTest, SettingsBackedMembersReadTheirOwnSetting) {
  struct Case {
    const char* name;
    std::string (*read)();
  };
  const Case cases[] = {
      {"TAPJOY_SDK_KEY", &PConfig::TAPJOY_SDK_KEY},
      {"FB_URL", &PConfig::FB_URL},
      {"FB_SHARE_IMAGEURL", &PConfig::FB_SHARE_IMAGEURL},
      {"FB_SHARE_TITLE_KR", &PConfig::FB_SHARE_TITLE_KR},
      {"FB_SHARE_CAPTION_KR", &PConfig::FB_SHARE_CAPTION_KR},
      {"FB_SHARE_DESC_KR", &PConfig::FB_SHARE_DESC_KR},
      {"FB_SHARE_TITLE_EN", &PConfig::FB_SHARE_TITLE_EN},
      {"FB_SHARE_CAPTION_EN", &PConfig::FB_SHARE_CAPTION_EN},
      {"FB_SHARE_DESC_EN", &PConfig::FB_SHARE_DESC_EN},
      {"FB_SHARE_TITLE_JP", &PConfig::FB_SHARE_TITLE_JP},
      {"FB_SHARE_CAPTION_JP", &PConfig::FB_SHARE_CAPTION_JP},
      {"FB_SHARE_DESC_JP", &PConfig::FB_SHARE_DESC_JP},
      {"FB_SHARE_TITLE_CN", &PConfig::FB_SHARE_TITLE_CN},
      {"FB_SHARE_CAPTION_CN", &PConfig::FB_SHARE_CAPTION_CN},
      {"FB_SHARE_DESC_CN", &PConfig::FB_SHARE_DESC_CN},
      {"FB_SHARE_TITLE_BR", &PConfig::FB_SHARE_TITLE_BR},
      {"FB_SHARE_CAPTION_BR", &PConfig::FB_SHARE_CAPTION_BR},
      {"FB_SHARE_DESC_BR", &PConfig::FB_SHARE_DESC_BR},
  };
  // The settings are filled before the first read, with a text that contains the setting's own
  // name. A member wired to a neighbour's setting is then told apart: FB_SHARE_TITLE_JP must
  // return "value of FB_SHARE_TITLE_JP", and the KR text in its place fails. ASSERT stops at a
  // name that Set refuses, since the reads below would then mean nothing.
  for (const Case& c : cases) {
    ASSERT_TRUE(GameSettings().Set(c.name, std::string("value of ") + c.name));
  }
  for (const Case& c : cases) {
    EXPECT_EQ(c.read(), std::string("value of ") + c.name);
  }
}

// A constant's value and kind: an int, a float, a flag, a text, or a fixed array of ints or texts.
using Value = std::variant<std::int32_t, float, bool, std::string, std::vector<std::int32_t>,
                           std::vector<std::string>>;

// Copies a fixed array into a vector, because arrays of different lengths are different types and
// the variant has one alternative for them. The two-entry ADD_MOVE_FREE and the eight-entry
// LAB_ITEM_MAKE_COUNT both fit, and a wrong length shows up as an unequal vector.
template <std::size_t N>
Value Ints(const std::array<std::int32_t, N>& values) {
  return std::vector<std::int32_t>(values.begin(), values.end());
}
template <std::size_t N>
Value Texts(const std::array<std::string_view, N>& values) {
  return std::vector<std::string>(values.begin(), values.end());
}
// A string_view does not convert to std::string implicitly, so the variant cannot take it
// directly. Expected texts go through here as well: a bare literal is a pointer, which can also
// convert to bool, and this makes the choice of the text alternative certain.
Value Text(std::string_view value) {
  return std::string(value);
}

TEST(PConfigTest, EveryConstantHasItsTunedKindAndValue) {
  // The name serves only the failure message, and the compiler does not tie it to the member; the
  // name, the member and the expected value of a row must be kept in step by hand.
  struct Case {
    const char* name;
    Value value;     // the member
    Value expected;  // the tuning sheet
  };
  using V = std::vector<std::int32_t>;
  using T = std::vector<std::string>;
  // A literal's type picks the kind, so 70.0f expects a float and 100 an int. MAX_LEVEL is a float
  // even though its value is whole, while WORLD_ALL_LEVEL_NUM is an int. A constant is checked
  // only when it has a row here, and retuning one means changing its row too, or this test fails.
  // Fractions such as 0.1f are compared exactly, which works because member and row hold the same
  // float.
  const Case cases[] = {
      // Board, movement and hints
      {"BLOCK_WIDTH", PConfig::BLOCK_WIDTH, 70.0f},
      {"BLOCK_HEIGHT", PConfig::BLOCK_HEIGHT, 70.0f},
      {"BLOCK_DRAG_RETURN_DELAY", PConfig::BLOCK_DRAG_RETURN_DELAY, 0.1f},
      {"ITEM_MOVING_SPEED", PConfig::ITEM_MOVING_SPEED, 500.0f},
      {"ITEM_MOVING_ACC", PConfig::ITEM_MOVING_ACC, 800.0f},
      {"HINT_START_DELAY", PConfig::HINT_START_DELAY, 5.0f},
      {"HINT_WAIT_DELAY", PConfig::HINT_WAIT_DELAY, 5.0f},
      {"POPUP_NO_MORE_MATCH_RESET_DELAY", PConfig::POPUP_NO_MORE_MATCH_RESET_DELAY, 0.5f},
      {"POPUP_NO_MORE_MATCH_CLOSE_TIME", PConfig::POPUP_NO_MORE_MATCH_CLOSE_TIME, 1.0f},
      {"RESET_ALL_BLOCK_RATE", PConfig::RESET_ALL_BLOCK_RATE, 0.1f},
      // Scores
      {"SCORE_BLOCK_NORMAL", PConfig::SCORE_BLOCK_NORMAL, 100},
      {"SCORE_BLOCK_SPECIAL_ROCKET", PConfig::SCORE_BLOCK_SPECIAL_ROCKET, 30},
      {"SCORE_BLOCK_SPECIAL_BOMB", PConfig::SCORE_BLOCK_SPECIAL_BOMB, 50},
      {"SCORE_BLOCK_SPECIAL_XCROSS", PConfig::SCORE_BLOCK_SPECIAL_XCROSS, 50},
      {"SCORE_BLOCK_SPECIAL_UNICORN", PConfig::SCORE_BLOCK_SPECIAL_UNICORN, 80},
      {"SCORE_COMBO_RATE", PConfig::SCORE_COMBO_RATE, 0.1f},
      // Timings of blasts, effects and boosters
      {"DELETE_SPECIAL_BLOCK_DELAY", PConfig::DELETE_SPECIAL_BLOCK_DELAY, 0.1f},
      {"DELETE_BLOCK_DEC_DELAY_COUNT", PConfig::DELETE_BLOCK_DEC_DELAY_COUNT, 2.0f},
      {"DELETE_BLOCK_DEC_DELAY", PConfig::DELETE_BLOCK_DEC_DELAY, 0.01f},
      {"ROCKET_DELETE_DELAY", PConfig::ROCKET_DELETE_DELAY, 0.05f},
      {"UNICORN_DELETE_BLOCK_DELAY", PConfig::UNICORN_DELETE_BLOCK_DELAY, 0.05f},
      {"UNICORN_CHANGE_BLOCK_DELAY", PConfig::UNICORN_CHANGE_BLOCK_DELAY, 0.05f},
      {"UNICORN_DELETE_ALL_DELAY", PConfig::UNICORN_DELETE_ALL_DELAY, 0.02f},
      {"BOMB_BOMB_DELAY", PConfig::BOMB_BOMB_DELAY, 0.1f},
      {"ARROW_DELAY", PConfig::ARROW_DELAY, 0.2f},
      {"ARROW_MOVING_SPEED", PConfig::ARROW_MOVING_SPEED, 0.05f},
      {"BULLET_MOVING_SPEED", PConfig::BULLET_MOVING_SPEED, 0.05f},
      {"FX_VIRUS_DELETE_TIME", PConfig::FX_VIRUS_DELETE_TIME, 2.0f},
      {"FX_VIRUS_BOTTLE_DELETE_TIME", PConfig::FX_VIRUS_BOTTLE_DELETE_TIME, 2.0f},
      {"FX_BOX_DELETE_TIME", PConfig::FX_BOX_DELETE_TIME, 2.0f},
      {"FX_BOX_STEP_DELETE_TIME", PConfig::FX_BOX_STEP_DELETE_TIME, 2.0f},
      {"FX_BOARD_DELETE_TIME", PConfig::FX_BOARD_DELETE_TIME, 2.0f},
      {"FX_ZOMBIE_DELETE_TIME", PConfig::FX_ZOMBIE_DELETE_TIME, 2.0f},
      {"FX_SHIELD_DELETE_TIME", PConfig::FX_SHIELD_DELETE_TIME, 2.0f},
      {"FX_SEED_BOTTLE_DELETE_TIME", PConfig::FX_SEED_BOTTLE_DELETE_TIME, 2.0f},
      {"BOOSTER_PET_DELETE_BLOCK_MOVING_SPEED", PConfig::BOOSTER_PET_DELETE_BLOCK_MOVING_SPEED,
       1.0f},
      {"BOOSTER_PET_DELETE_END_MOVING_SPEED", PConfig::BOOSTER_PET_DELETE_END_MOVING_SPEED, 1.0f},
      {"BOOSTER_CHANGE_FX_DELAY", PConfig::BOOSTER_CHANGE_FX_DELAY, 0.5f},
      {"BOOSTER_CHANGE_POS_MOVING_SPEED", PConfig::BOOSTER_CHANGE_POS_MOVING_SPEED, 1.0f},
      {"BOOSTER_MOVE_INC", PConfig::BOOSTER_MOVE_INC, 5},
      {"BOOSTER_MOVE_INC_DELAY", PConfig::BOOSTER_MOVE_INC_DELAY, 0.1f},
      {"BONUS_CHANGE_INIT_DELAY", PConfig::BONUS_CHANGE_INIT_DELAY, 0.6f},
      {"BONUS_CHANGE_DEC_DELAY", PConfig::BONUS_CHANGE_DEC_DELAY, 0.2f},
      {"BONUS_CHANGE_MIN_DELAY", PConfig::BONUS_CHANGE_MIN_DELAY, 0.1f},
      {"RANDOM_SKILL_REWARD_RND_PET_SPEED", PConfig::RANDOM_SKILL_REWARD_RND_PET_SPEED, 1.5f},
      // Level rules
      {"MAX_CHANGE_ZOMBIE", PConfig::MAX_CHANGE_ZOMBIE, 10},
      {"ADD_MOVE_BERRY", PConfig::ADD_MOVE_BERRY, 10},
      {"ADD_MOVE", PConfig::ADD_MOVE, 5},
      {"ADD_MOVE_FREE", Ints(PConfig::ADD_MOVE_FREE), V{3, 5}},
      {"INGAME_REWARD_RATE", PConfig::INGAME_REWARD_RATE, 12},
      {"INIT_GOALPOINT", PConfig::INIT_GOALPOINT, 50.0f},
      {"MAX_LEVEL", PConfig::MAX_LEVEL, 300.0f},
      {"WORLD_ALL_LEVEL_NUM", PConfig::WORLD_ALL_LEVEL_NUM, 372},
      {"TUTORIAL_STAGE_LEVEL", Ints(PConfig::TUTORIAL_STAGE_LEVEL), V{1, 2, 3, 4, 5}},
      {"SOUND_VOICE_2_COMBO", Texts(PConfig::SOUND_VOICE_2_COMBO),
       T{"Sounds/Voice (Yeah)", "Sounds/Voice (So good)"}},
      {"SOUND_VOICE_4_COMBO", Texts(PConfig::SOUND_VOICE_4_COMBO),
       T{"Sounds/Voice (That's cool)", "Sounds/Voice (Good job)", "Sounds/Voice (wow)"}},
      {"SOUND_VOICE_6_COMBO", Texts(PConfig::SOUND_VOICE_6_COMBO),
       T{"Sounds/Voice (Great)", "Sounds/Voice (Fantastic)", "Sounds/Voice (Excellent)"}},
      // World map
      {"NAVI_MOVING_SPEED", PConfig::NAVI_MOVING_SPEED, 100.0f},
      {"WORLDMAP_CLEAR_OBJECT_DELAY", PConfig::WORLDMAP_CLEAR_OBJECT_DELAY, 0.3f},
      {"LevelSettingDelay", PConfig::LevelSettingDelay, 0.5f},
      {"UNLOCK_STAGE_BERRY", PConfig::UNLOCK_STAGE_BERRY, 20},
      // Player profile
      {"INIT_CLOVER", PConfig::INIT_CLOVER, 20},
      {"INIT_HEART", PConfig::INIT_HEART, 5},
      {"INIT_BERRY", PConfig::INIT_BERRY, 50},
      {"INIT_CHESTNUT", PConfig::INIT_CHESTNUT, 0},
      {"INIT_NUTPOINT", PConfig::INIT_NUTPOINT, 0.0f},
      {"MAX_HEART", PConfig::MAX_HEART, 5},
      {"HEART_REFILL_TIME_SEC", PConfig::HEART_REFILL_TIME_SEC, 1800},
      {"MY_LANGUAGE", Text(PConfig::MY_LANGUAGE), Text("English")},
      {"LAB_ITEM_MAKE_COUNT", Ints(PConfig::LAB_ITEM_MAKE_COUNT), V{0, 0, 0, 0, 0, 0, 0, 0}},
      // Meta features
      {"LAB_OPEN_LV", PConfig::LAB_OPEN_LV, 5},
      {"LAB_NODE_COUNT", PConfig::LAB_NODE_COUNT, 9},
      {"LAB_UNLOCK_BERRY", PConfig::LAB_UNLOCK_BERRY, 50},
      {"BATTLEZONE_OPEN_LV", PConfig::BATTLEZONE_OPEN_LV, 21},
      {"BATTLEZONE_TIME", PConfig::BATTLEZONE_TIME, 1201},
      {"BATTLEZONE_ACTIVITY_DEC", PConfig::BATTLEZONE_ACTIVITY_DEC, 240},
      {"BATTLEZONE_BATTLE_TIME", PConfig::BATTLEZONE_BATTLE_TIME, 150},
      {"BATTLEZONE_TIME_ADD_BY_INVITE", PConfig::BATTLEZONE_TIME_ADD_BY_INVITE, 300},
      {"BATTLEZONE_ACTIVITY_DEFAULT", PConfig::BATTLEZONE_ACTIVITY_DEFAULT, 5},
      {"BATTLEZONE_ACITIVTY_INC_BY_CLOVER", PConfig::BATTLEZONE_ACITIVTY_INC_BY_CLOVER, 10},
      {"BATTLEZONE_START_BY_CLOVER", PConfig::BATTLEZONE_START_BY_CLOVER, 20},
      {"BATTLEZONE_ACTIVITY_RATE", Ints(PConfig::BATTLEZONE_ACTIVITY_RATE),
       V{25, 10, 15, 20, 50, 60}},
      {"NEEDCLOVER", PConfig::NEEDCLOVER, 10},
      {"FREE_REWARD_DELAY", Ints(PConfig::FREE_REWARD_DELAY),
       V{600, 30, 60, 90, 90, 120, 180, 180, 240, 300}},
      {"BERRY_SHOP_FREE_REWARD", PConfig::BERRY_SHOP_FREE_REWARD, 1},
      {"SHOP_VIP_CLOVER", PConfig::SHOP_VIP_CLOVER, 50},
      {"SHOP_VIP_CLOVER_INC_DAY", PConfig::SHOP_VIP_CLOVER_INC_DAY, 5},
      // Heart and clover shop rows
      {"HEART1_SHOP_DEC_BERRY", PConfig::HEART1_SHOP_DEC_BERRY, 20},
      {"HEART1_SHOP_INC_HEART", PConfig::HEART1_SHOP_INC_HEART, 1},
      {"HEART3_SHOP_DEC_BERRY", PConfig::HEART3_SHOP_DEC_BERRY, 60},
      {"HEART3_SHOP_INC_HEART", PConfig::HEART3_SHOP_INC_HEART, 3},
      {"HEART5_SHOP_DEC_BERRY", PConfig::HEART5_SHOP_DEC_BERRY, 100},
      {"HEART5_SHOP_INC_HEART", PConfig::HEART5_SHOP_INC_HEART, 5},
      {"HEART8_SHOP_DEC_BERRY", PConfig::HEART8_SHOP_DEC_BERRY, 144},
      {"HEART8_SHOP_INC_HEART", PConfig::HEART8_SHOP_INC_HEART, 8},
      {"STAR1_SHOP_DEC_BERRY", PConfig::STAR1_SHOP_DEC_BERRY, 10},
      {"STAR1_SHOP_INC_STAR", PConfig::STAR1_SHOP_INC_STAR, 100},
      {"STAR2_SHOP_DEC_BERRY", PConfig::STAR2_SHOP_DEC_BERRY, 20},
      {"STAR2_SHOP_INC_STAR", PConfig::STAR2_SHOP_INC_STAR, 200},
      {"STAR3_SHOP_DEC_BERRY", PConfig::STAR3_SHOP_DEC_BERRY, 40},
      {"STAR3_SHOP_INC_STAR", PConfig::STAR3_SHOP_INC_STAR, 400},
      {"STAR4_SHOP_DEC_BERRY", PConfig::STAR4_SHOP_DEC_BERRY, 100},
      {"STAR4_SHOP_INC_STAR", PConfig::STAR4_SHOP_INC_STAR, 1000},
      // Coupon kinds
      {"IGAWORKS_COUPON_SAMPLES", PConfig::IGAWORKS_COUPON_SAMPLES, 246},
      {"IGAWORKS_COUPON_Normal", PConfig::IGAWORKS_COUPON_Normal, 1},
      {"IGAWORKS_COUPON_Special", PConfig::IGAWORKS_COUPON_Special, 2},
      {"IGAWORKS_COUPON_Unique", PConfig::IGAWORKS_COUPON_Unique, 3},
      {"IGAWORKS_COUPON_Plus", PConfig::IGAWORKS_COUPON_Plus, 4},
      {"IGAWORKS_COUPON_Wallet", PConfig::IGAWORKS_COUPON_Wallet, 5},
      {"IGAWORKS_COUPON_Month1", PConfig::IGAWORKS_COUPON_Month1, 6},
      {"IGAWORKS_COUPON_Month2", PConfig::IGAWORKS_COUPON_Month2, 7},
      {"IGAWORKS_COUPON_Month3", PConfig::IGAWORKS_COUPON_Month3, 8},
      {"FB_COUPON", PConfig::FB_COUPON, 9},
      {"IGAWORKS_COUPON_Gstar", PConfig::IGAWORKS_COUPON_Gstar, 10},
      {"ITEM_MANIA_COUPON", PConfig::ITEM_MANIA_COUPON, 11},
      {"COUPON_TEST", PConfig::COUPON_TEST, 15},
      // Settings that no behaviour reads
      {"COUPON_TEXT_LENGTH_CHECK", PConfig::COUPON_TEXT_LENGTH_CHECK, false},
      {"BackgroundCombackInterbal", PConfig::BackgroundCombackInterbal, 30.0f},
      {"InterstitialCoolTime", PConfig::InterstitialCoolTime, 120.0f},
      {"AdsLimitLv", PConfig::AdsLimitLv, 9},
      {"AppLaunch", Text(PConfig::AppLaunch), Text("AppLaunch")},
      {"TAPJOY_OFFERWALL", Text(PConfig::TAPJOY_OFFERWALL), Text("OfferWall")},
      {"TAPJOY_CLOSE_BERRY_SHOP", Text(PConfig::TAPJOY_CLOSE_BERRY_SHOP), Text("CloseBerryShop")},
      {"TAPJOY_WORLDMAP", Text(PConfig::TAPJOY_WORLDMAP), Text("Worldmap")},
      {"TAPJOY_LEVEL_CLEAR", Text(PConfig::TAPJOY_LEVEL_CLEAR), Text("LevelClear")},
      {"TAPJOY_LEVEL_6", Text(PConfig::TAPJOY_LEVEL_6), Text("Level6")},
      {"TAPJOY_LEVEL_20", Text(PConfig::TAPJOY_LEVEL_20), Text("Level20")},
      {"TAPJOY_LEVEL_35", Text(PConfig::TAPJOY_LEVEL_35), Text("Level35")},
  };
  // EXPECT rather than ASSERT lets the loop go on, so one run reports each wrong constant, not
  // just the first.
  for (const Case& c : cases) {
    // The index tells which alternative is held: 5 as an int has index 0 and 5.0f has index 1, so
    // a constant whose type changed is caught though its number is the same.
    EXPECT_EQ(c.value.index(), c.expected.index()) << c.name << ": another kind";
    // Variants with different indexes are unequal, so a wrong kind fails here as well, and the
    // line above gives the reason. Lists are compared by length and then entry by entry.
    EXPECT_TRUE(c.value == c.expected) << c.name;
  }
}

TEST(PConfigTest, ActivityRatesCoverEveryActivityUpToTheDefault) {
  // The table has one rate for each activity from 0 to the default, so its length is the default
  // plus one: 5 + 1 = 6. Raising the default to 6 calls for a seventh rate. The cast avoids
  // comparing an unsigned size with a signed int.
  EXPECT_EQ(PConfig::BATTLEZONE_ACTIVITY_RATE.size(),
            static_cast<size_t>(PConfig::BATTLEZONE_ACTIVITY_DEFAULT) + 1);
  // Both ends of the range are allowed; the rates themselves need not rise, as the table begins
  // 25, 10, 15.
  for (int rate : PConfig::BATTLEZONE_ACTIVITY_RATE) {
    EXPECT_TRUE(rate >= 0 && rate <= 100) << rate;
  }
}

TEST(PConfigTest, TutorialStagesAreDistinctStagesOfTheFixedSequence) {
  // MAX_LEVEL is a float, so it is turned into an int, 300, before it is compared with stage
  // numbers.
  const int lastFixedStage = static_cast<int>(PConfig::MAX_LEVEL);
  EXPECT_LE(lastFixedStage, PConfig::WORLD_ALL_LEVEL_NUM);
  const auto& stages = PConfig::TUTORIAL_STAGE_LEVEL;
  // Looks for the first neighbours where the left is greater than or equal to the right; finding
  // none means the stages rise strictly, and so none is repeated. The list 1, 2, 2 would stop at
  // the pair of twos, and 1, 3, 2 at the 3.
  EXPECT_EQ(std::adjacent_find(stages.begin(), stages.end(), std::greater_equal<>()), stages.end())
      << "tutorial stages must rise strictly";
  for (int stage : stages) {
    EXPECT_TRUE(stage >= 1 && stage <= lastFixedStage) << stage;
  }
}

}  // namespace
