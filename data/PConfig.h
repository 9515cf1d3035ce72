#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The game's tuning numbers: puzzle scores, delays and speeds, shop prices and amounts, the
// player's starting balances, the timings of hearts, battle zone, laboratory and free rewards, and
// the combo voices. Everything is fixed at compile time, except the few members read from the
// game's settings (addresses, share texts and the offer-wall key), which are functions.
struct PConfig {
  PConfig() = delete;

  // --- Board, movement and hints ---
  static constexpr float BLOCK_WIDTH = 70.0f;             // width of one board cell in board units
  static constexpr float BLOCK_HEIGHT = 70.0f;            // height of one board cell in board units
  static constexpr float BLOCK_DRAG_RETURN_DELAY = 0.1f;  // return delay of a dragged block
  static constexpr float ITEM_MOVING_SPEED = 500.0f;      // moving speed given to every new block
  static constexpr float ITEM_MOVING_ACC = 800.0f;        // moving acceleration of a block
  static constexpr float HINT_START_DELAY = 5.0f;         // delay before a hint starts
  static constexpr float HINT_WAIT_DELAY = 5.0f;          // wait between hints
  // Delay of the reset that follows the no-more-match notice, and the time after which it closes.
  static constexpr float POPUP_NO_MORE_MATCH_RESET_DELAY = 0.5f;
  static constexpr float POPUP_NO_MORE_MATCH_CLOSE_TIME = 1.0f;
  static constexpr float RESET_ALL_BLOCK_RATE = 0.1f;  // rate of the reset of all blocks

  // --- Scores ---
  static constexpr int32_t SCORE_BLOCK_NORMAL = 100;  // a plain removed block
  static constexpr int32_t SCORE_BLOCK_SPECIAL_ROCKET = 30;
  static constexpr int32_t SCORE_BLOCK_SPECIAL_BOMB = 50;
  static constexpr int32_t SCORE_BLOCK_SPECIAL_XCROSS = 50;
  static constexpr int32_t SCORE_BLOCK_SPECIAL_UNICORN = 80;
  static constexpr float SCORE_COMBO_RATE = 0.1f;  // combo rate of the score

  // --- Timings of blasts, effects and boosters (seconds unless a speed) ---
  static constexpr float DELETE_SPECIAL_BLOCK_DELAY = 0.1f;
  static constexpr float DELETE_BLOCK_DEC_DELAY_COUNT = 2.0f;
  static constexpr float DELETE_BLOCK_DEC_DELAY = 0.01f;
  static constexpr float ROCKET_DELETE_DELAY = 0.05f;
  static constexpr float UNICORN_DELETE_BLOCK_DELAY = 0.05f;
  static constexpr float UNICORN_CHANGE_BLOCK_DELAY = 0.05f;
  static constexpr float UNICORN_DELETE_ALL_DELAY = 0.02f;
  static constexpr float BOMB_BOMB_DELAY = 0.1f;
  static constexpr float ARROW_DELAY = 0.2f;
  static constexpr float ARROW_MOVING_SPEED = 0.05f;
  static constexpr float BULLET_MOVING_SPEED = 0.05f;
  static constexpr float FX_VIRUS_DELETE_TIME = 2.0f;
  static constexpr float FX_VIRUS_BOTTLE_DELETE_TIME = 2.0f;
  static constexpr float FX_BOX_DELETE_TIME = 2.0f;
  static constexpr float FX_BOX_STEP_DELETE_TIME = 2.0f;
  static constexpr float FX_BOARD_DELETE_TIME = 2.0f;
  static constexpr float FX_ZOMBIE_DELETE_TIME = 2.0f;
  static constexpr float FX_SHIELD_DELETE_TIME = 2.0f;
  static constexpr float FX_SEED_BOTTLE_DELETE_TIME = 2.0f;
  static constexpr float BOOSTER_PET_DELETE_BLOCK_MOVING_SPEED = 1.0f;
  static constexpr float BOOSTER_PET_DELETE_END_MOVING_SPEED = 1.0f;
  static constexpr float BOOSTER_CHANGE_FX_DELAY = 0.5f;
  static constexpr float BOOSTER_CHANGE_POS_MOVING_SPEED = 1.0f;
  static constexpr int32_t BOOSTER_MOVE_INC = 5;  // moves added by the moves booster
  static constexpr float BOOSTER_MOVE_INC_DELAY = 0.1f;
  static constexpr float BONUS_CHANGE_INIT_DELAY =
      0.6f;                                              // first conversion step of the bonus phase
  static constexpr float BONUS_CHANGE_DEC_DELAY = 0.2f;  // decrease per step
  static constexpr float BONUS_CHANGE_MIN_DELAY = 0.1f;  // lowest step
  static constexpr float RANDOM_SKILL_REWARD_RND_PET_SPEED = 1.5f;

  // --- Level rules ---
  static constexpr int32_t MAX_CHANGE_ZOMBIE = 10;  // limit of zombie changes
  // Out of moves: ADD_MOVE moves for ADD_MOVE_BERRY berries, or ADD_MOVE_FREE[0] and then
  // ADD_MOVE_FREE[1] moves for the first and the second watched video.
  static constexpr int32_t ADD_MOVE_BERRY = 10;
  static constexpr int32_t ADD_MOVE = 5;
  static constexpr std::array<int32_t, 2> ADD_MOVE_FREE = {3, 5};
  // Chance in percent that a level offers the mid-level gift: a uniform draw of 1..100 below it.
  static constexpr int32_t INGAME_REWARD_RATE = 12;
  static constexpr float INIT_GOALPOINT = 50.0f;  // divisor of the nut points earned by a clear
  // End of the fixed stage sequence, compared with integer stage indexes as the whole number 300;
  // past it random earlier levels are played.
  static constexpr float MAX_LEVEL = 300.0f;
  static constexpr int32_t WORLD_ALL_LEVEL_NUM = 372;  // number of stages
  // Stage ids of the tutorial stages; the profile keeps one slot each.
  static constexpr std::array<int32_t, 5> TUTORIAL_STAGE_LEVEL = {1, 2, 3, 4, 5};
  // Voices played at a combo of 2, 4 and 6.
  static constexpr std::array<std::string_view, 2> SOUND_VOICE_2_COMBO = {"Sounds/Voice (Yeah)",
                                                                          "Sounds/Voice (So good)"};
  static constexpr std::array<std::string_view, 3> SOUND_VOICE_4_COMBO = {
      "Sounds/Voice (That's cool)", "Sounds/Voice (Good job)", "Sounds/Voice (wow)"};
  static constexpr std::array<std::string_view, 3> SOUND_VOICE_6_COMBO = {
      "Sounds/Voice (Great)", "Sounds/Voice (Fantastic)", "Sounds/Voice (Excellent)"};

  // --- World map ---
  static constexpr float NAVI_MOVING_SPEED = 100.0f;  // moving speed of the map's navigation
  static constexpr float WORLDMAP_CLEAR_OBJECT_DELAY = 0.3f;  // delay of the map's clear objects
  static constexpr float LevelSettingDelay = 0.5f;   // delay before the first launch opens stage 1
  static constexpr int32_t UNLOCK_STAGE_BERRY = 20;  // berry price of opening a locked stage group

  // --- Player profile: defaults of the stored keys ---
  static constexpr int32_t INIT_CLOVER = 20;
  static constexpr int32_t INIT_HEART = 5;
  static constexpr int32_t INIT_BERRY = 50;
  static constexpr int32_t INIT_CHESTNUT = 0;
  static constexpr float INIT_NUTPOINT = 0.0f;
  static constexpr int32_t MAX_HEART = 5;
  static constexpr int32_t HEART_REFILL_TIME_SEC = 1800;
  static constexpr std::string_view MY_LANGUAGE = "English";
  // Only its length is used: the number of lab-made counters of the profile.
  static constexpr std::array<int32_t, 8> LAB_ITEM_MAKE_COUNT = {};

  // --- Meta features ---
  static constexpr int32_t LAB_OPEN_LV = 5;        // player level from which the laboratory opens
  static constexpr int32_t LAB_NODE_COUNT = 9;     // number of laboratory slots
  static constexpr int32_t LAB_UNLOCK_BERRY = 50;  // berry price of unlocking a laboratory slot
  static constexpr int32_t BATTLEZONE_OPEN_LV =
      21;                                           // player level from which the battle zone opens
  static constexpr int32_t BATTLEZONE_TIME = 1201;  // battle-zone time in seconds
  static constexpr int32_t BATTLEZONE_ACTIVITY_DEC = 240;        // seconds per decrease of activity
  static constexpr int32_t BATTLEZONE_BATTLE_TIME = 150;         // battle time in seconds
  static constexpr int32_t BATTLEZONE_TIME_ADD_BY_INVITE = 300;  // seconds added by an invitation
  static constexpr int32_t BATTLEZONE_ACTIVITY_DEFAULT = 5;
  static constexpr int32_t BATTLEZONE_ACITIVTY_INC_BY_CLOVER = 10;  // clovers per activity point
  static constexpr int32_t BATTLEZONE_START_BY_CLOVER = 20;         // clover price of starting it
  // Winning chance by activity 0..5: a uniform draw of 0..99 at or below the entry wins.
  static constexpr std::array<int32_t, 6> BATTLEZONE_ACTIVITY_RATE = {25, 10, 15, 20, 50, 60};
  static constexpr int32_t NEEDCLOVER = 10;  // clover price of a paid roulette spin
  // Seconds to wait for the next free reward, indexed by the number of free rewards taken.
  static constexpr std::array<int32_t, 10> FREE_REWARD_DELAY = {600, 30,  60,  90,  90,
                                                                120, 180, 180, 240, 300};
  static constexpr int32_t BERRY_SHOP_FREE_REWARD = 1;   // free reward of the berry shop
  static constexpr int32_t SHOP_VIP_CLOVER = 50;         // clovers of the VIP row
  static constexpr int32_t SHOP_VIP_CLOVER_INC_DAY = 5;  // daily clover increase of the VIP row

  // --- Heart and clover shop rows: berry price and amount ---
  static constexpr int32_t HEART1_SHOP_DEC_BERRY = 20;
  static constexpr int32_t HEART1_SHOP_INC_HEART = 1;
  static constexpr int32_t HEART3_SHOP_DEC_BERRY = 60;
  static constexpr int32_t HEART3_SHOP_INC_HEART = 3;
  static constexpr int32_t HEART5_SHOP_DEC_BERRY = 100;
  static constexpr int32_t HEART5_SHOP_INC_HEART = 5;
  static constexpr int32_t HEART8_SHOP_DEC_BERRY = 144;
  static constexpr int32_t HEART8_SHOP_INC_HEART = 8;
  static constexpr int32_t STAR1_SHOP_DEC_BERRY = 10;
  static constexpr int32_t STAR1_SHOP_INC_STAR = 100;
  static constexpr int32_t STAR2_SHOP_DEC_BERRY = 20;
  static constexpr int32_t STAR2_SHOP_INC_STAR = 200;
  static constexpr int32_t STAR3_SHOP_DEC_BERRY = 40;
  static constexpr int32_t STAR3_SHOP_INC_STAR = 400;
  static constexpr int32_t STAR4_SHOP_DEC_BERRY = 100;
  static constexpr int32_t STAR4_SHOP_INC_STAR = 1000;

  // --- Coupon kinds: the kind number the coupon service returns with a redeemed coupon ---
  static constexpr int32_t IGAWORKS_COUPON_SAMPLES = 246;
  static constexpr int32_t IGAWORKS_COUPON_Normal = 1;
  static constexpr int32_t IGAWORKS_COUPON_Special = 2;
  static constexpr int32_t IGAWORKS_COUPON_Unique = 3;
  static constexpr int32_t IGAWORKS_COUPON_Plus = 4;
  static constexpr int32_t IGAWORKS_COUPON_Wallet = 5;
  static constexpr int32_t IGAWORKS_COUPON_Month1 = 6;
  static constexpr int32_t IGAWORKS_COUPON_Month2 = 7;
  static constexpr int32_t IGAWORKS_COUPON_Month3 = 8;
  static constexpr int32_t FB_COUPON = 9;
  static constexpr int32_t IGAWORKS_COUPON_Gstar = 10;
  static constexpr int32_t ITEM_MANIA_COUPON = 11;
  static constexpr int32_t COUPON_TEST = 15;

  // --- Configuration that no behaviour reads ---
  static constexpr bool COUPON_TEXT_LENGTH_CHECK = false;
  static constexpr float BackgroundCombackInterbal = 30.0f;
  static constexpr float InterstitialCoolTime = 120.0f;
  static constexpr int32_t AdsLimitLv = 9;
  static constexpr std::string_view AppLaunch = "AppLaunch";
  // Placement names of the offer-wall ad service.
  static constexpr std::string_view TAPJOY_OFFERWALL = "OfferWall";
  static constexpr std::string_view TAPJOY_CLOSE_BERRY_SHOP = "CloseBerryShop";
  static constexpr std::string_view TAPJOY_WORLDMAP = "Worldmap";
  static constexpr std::string_view TAPJOY_LEVEL_CLEAR = "LevelClear";
  static constexpr std::string_view TAPJOY_LEVEL_6 = "Level6";
  static constexpr std::string_view TAPJOY_LEVEL_20 = "Level20";
  static constexpr std::string_view TAPJOY_LEVEL_35 = "Level35";

  // --- Read from the game's settings (empty unless a settings file sets them) ---
  static std::string TAPJOY_SDK_KEY();     // secret: never print or log it
  static std::string FB_URL();             // the game's page on the social network
  static std::string FB_SHARE_IMAGEURL();  // image of a social share
  // Title, caption and description of a social share: Korean, English, Japanese, Chinese and
  // Portuguese.
  static std::string FB_SHARE_TITLE_KR();
  static std::string FB_SHARE_CAPTION_KR();
  static std::string FB_SHARE_DESC_KR();
  static std::string FB_SHARE_TITLE_EN();
  static std::string FB_SHARE_CAPTION_EN();
  static std::string FB_SHARE_DESC_EN();
  static std::string FB_SHARE_TITLE_JP();
  static std::string FB_SHARE_CAPTION_JP();
  static std::string FB_SHARE_DESC_JP();
  static std::string FB_SHARE_TITLE_CN();
  static std::string FB_SHARE_CAPTION_CN();
  static std::string FB_SHARE_DESC_CN();
  static std::string FB_SHARE_TITLE_BR();
  static std::string FB_SHARE_CAPTION_BR();
  static std::string FB_SHARE_DESC_BR();
};
