#include <gtest/gtest.h>

#include <string>

#include "MetaMapFixture.h"
#include "meta/ui/PUIPopupBattleZone.h"
#include "platform/Label.h"
#include "puzzle/PUITutorialBattleMsg.h"

namespace {

using platform::GameObject;

constexpr const char* kItem = "Panel (BoosterBag)/BoosterBag/Animation/Grid/BattleZone";

// The battle zone's screen, opened from the map of a player past its level, in a language.
class PBattleTutorialTest : public MetaMapFixture {
 protected:
  void SetUp() override {
    MetaMapFixture::SetUp();
    PUserManager::Inst().IsBattlePopOut(true);
  }
  PUIPopupBattleZone& Open(std::string_view language) {
    EXPECT_TRUE(engine().localization().SetLanguage(language));
    EnterMapAt(31);
    world().Find(kItem)->GetComponent<platform::Button>()->OnClick();
    Frames(1);
    auto* popup = PWorldMapUIManager::Inst().PopupOf<PUIPopupBattleZone>(
        PWorldMapUIManager::E_POPUP::BattleZone);
    EXPECT_TRUE(popup != nullptr && popup->IsShowing());
    return *popup;
  }
};

// The screen's information tells the battle zone's rules with their numbers in the texts: a battle
// every 2 minutes 30, 20 clovers for a battle time, the activity lower every 4 minutes.
TEST_F(PBattleTutorialTest, TheScreenTellsTheBattleRulesWithTheirNumbers) {
  struct Case {
    std::string_view language;
    const char* lines[3];
  };
  const Case cases[] = {
      {"English",
       {"Your pets fight on their own: a battle every 2 min 30 s.",
        "20 clovers start a battle time.",
        "Activity drops every 4 minutes, and clovers raise it again."}},
      {"German",
       {"Deine Tiere kämpfen allein: alle 2 Min. 30 Sek. ein Kampf.",
        "20 Kleeblätter starten eine Kampfzeit.",
        "Die Aktivität sinkt alle 4 Minuten, Kleeblätter heben sie wieder."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    PUIPopupBattleZone& popup = Open(c.language);
    ASSERT_TRUE(popup.Infomation);
    const auto* texts = popup.Infomation->GetComponent<PUITutorialBattleMsg>();
    ASSERT_NE(texts, nullptr);
    const platform::Ref<platform::Label> labels[] = {texts->tutoMsg1, texts->tutoMsg2,
                                                     texts->tutoMsg3};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
      ASSERT_TRUE(labels[i]);
      EXPECT_TRUE(labels[i]->gameObject().activeInHierarchy());
      EXPECT_EQ(labels[i]->text(), c.lines[i]);
    }
  }
}

// The numbers are the battle zone's own: the clovers a battle time costs, the minutes between
// activity drops and the whole minutes between results.
TEST_F(PBattleTutorialTest, TheNumbersAreTheBattleZonesRules) {
  EXPECT_EQ(PUITutorialBattleMsg::kMsgNumbers[0], PConfig::BATTLEZONE_BATTLE_TIME / 60);
  EXPECT_EQ(PConfig::BATTLEZONE_BATTLE_TIME % 60, 30) << "the texts say 30 seconds";
  EXPECT_EQ(PUITutorialBattleMsg::kMsgNumbers[1], PConfig::BATTLEZONE_START_BY_CLOVER);
  EXPECT_EQ(PUITutorialBattleMsg::kMsgNumbers[2] * 60, PConfig::BATTLEZONE_ACTIVITY_DEC);
}

}  // namespace
