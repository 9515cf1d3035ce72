/*
 * Checks the laboratory's button on the world map and the popups that lead to it, on a real map
 * scene. A test enters the map at a chosen level and then compares the text of the notification
 * popup, or whether the laboratory popup is up, with what that level should give. The announcement
 * depends on a seen flag kept in the profile, so tests that care about it set the flag or rely on
 * the fixture's fresh profile.
 */
#include "worldmap/PHudLab.h"

#include <gtest/gtest.h>

#include <string>

#include "MetaMapFixture.h"
#include "data/PUserManager.h"
#include "meta/PLabManager.h"
#include "meta/ui/PMetaTemplates.h"
#include "meta/ui/PUILabPending.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PUIPopupNotification.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;
constexpr const char* kLabButton = "Panel (BoosterBag)/BoosterBag/Animation/Grid/Lab";

// The map of a returning player at a level of the test's choosing, with the game's templates.
class PHudLabTest : public MetaMapFixture {
 protected:
  void SetUp() override {
    MetaMapFixture::SetUp();
    PLabManager::Inst().Load(false);
  }
  static PUIPopupNotification& notice() {
    return *PWorldMapUIManager::Inst().PopupOf<PUIPopupNotification>(E_POPUP::Notification);
  }
  static PUIPopup& lab() { return *PWorldMapUIManager::Inst().uiPopupLab(); }
  // Gives an empty text while the popup is hidden or has no label, so a missing announcement shows
  // up as a failed comparison.
  std::string Shown() {
    return notice().IsShowing() && notice().lbMsg ? notice().lbMsg->text() : "";
  }
  std::string Text(const char* key) { return engine().localization().Get(key); }
};

// The announcement comes at exactly the opening level, once; its no counts it as seen too.
TEST_F(PHudLabTest, TheLabIsAnnouncedOnceAtExactlyItsOpeningLevel) {
  struct Case {
    int level;
    bool announced;
  };
  // The announcing level comes last because each pass clears the seen flag, and the check after
  // the loop needs the flag that level 5 sets.
  for (const Case c : {Case{4, false}, Case{6, false}, Case{5, true}}) {
    SCOPED_TRACE(c.level);
    PUserManager::Inst().IsLabPopOut(false);
    EnterMapAt(c.level);
    EXPECT_EQ(Shown() == Text("PopLab_lookaround"), c.announced);
    notice().Hide();
  }
  EXPECT_TRUE(PUserManager::Inst().IsLabPopOut());
  EnterMapAt(5);
  EXPECT_NE(Shown(), Text("PopLab_lookaround")) << "seen already";
}

TEST_F(PHudLabTest, YesToTheAnnouncementOpensTheLab) {
  EnterMapAt(5);
  ASSERT_EQ(Shown(), Text("PopLab_lookaround"));
  notice().OnYes();
  EXPECT_FALSE(notice().IsShowing());
  EXPECT_TRUE(lab().IsShowing());
  lab().Hide();
  Frames(2);
  EXPECT_EQ(Shown(), Text("PopLab_checkout")) << "then the node its level opened";
  notice().OnClose();
  EXPECT_FALSE(lab().IsShowing()) << "no opens nothing";
  EXPECT_FALSE(PLabManager::Inst().Get(0)->isNew()) << "announced";
}

// Below the opening level the button shows its locked look, and still opens the laboratory.
TEST_F(PHudLabTest, TheButtonShowsItsLookByLevelAndAlwaysOpensTheLab) {
  EnterMapAt(3);
  platform::GameObject* button = world().Find(kLabButton);
  ASSERT_NE(button, nullptr);
  auto* item = button->GetComponent<PHudLab>();
  EXPECT_FALSE(item->sub->activeSelf());
  EXPECT_TRUE(item->notOpen->activeSelf());
  button->GetComponent<platform::Button>()->OnClick();
  EXPECT_TRUE(lab().IsShowing());
}

TEST_F(PHudLabTest, AProductionWithoutTimeShowsAFullBar) {
  EXPECT_FLOAT_EQ(PUILabPending::Done(0, 0), 1);
  // The total comes first and the remaining time second: (600 - 150) / 600 is 0.75. A total of 0
  // has no such quotient and counts as done. In the text, 7265 seconds are 121 minutes and 5
  // seconds.
  EXPECT_FLOAT_EQ(PUILabPending::Done(600, 150), 0.75f);
  EXPECT_EQ(PUILabPending::TimeText(7265), "121:05") << "minutes are not wrapped at 60";
}

}  // namespace
