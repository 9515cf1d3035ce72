#include "data/PConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "framework/GameSettings.h"

namespace {

// Changes the process's settings for one test and puts them back afterwards.
class PConfigSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { GameSettings() = m_saved; }

 private:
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
  for (const Case& c : cases) {
    ASSERT_TRUE(GameSettings().Set(c.name, std::string("value of ") + c.name));
  }
  for (const Case& c : cases) {
    EXPECT_EQ(c.read(), std::string("value of ") + c.name);
  }
}

TEST(PConfigTest, ActivityRatesCoverEveryActivityUpToTheDefault) {
  EXPECT_EQ(PConfig::BATTLEZONE_ACTIVITY_RATE.size(),
            static_cast<size_t>(PConfig::BATTLEZONE_ACTIVITY_DEFAULT) + 1);
  for (int rate : PConfig::BATTLEZONE_ACTIVITY_RATE) {
    EXPECT_TRUE(rate >= 0 && rate <= 100) << rate;
  }
}

TEST(PConfigTest, TutorialStagesAreDistinctStagesOfTheFixedSequence) {
  const int lastFixedStage = static_cast<int>(PConfig::MAX_LEVEL);
  EXPECT_LE(lastFixedStage, PConfig::WORLD_ALL_LEVEL_NUM);
  const auto& stages = PConfig::TUTORIAL_STAGE_LEVEL;
  EXPECT_EQ(std::adjacent_find(stages.begin(), stages.end(), std::greater_equal<>()), stages.end())
      << "tutorial stages must rise strictly";
  for (int stage : stages) {
    EXPECT_TRUE(stage >= 1 && stage <= lastFixedStage) << stage;
  }
}

}  // namespace
