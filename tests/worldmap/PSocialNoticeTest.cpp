/*
 * Checks which notice the map shows after a sign-in or a share, and that closing it behaves as
 * expected. Each test enters the map as a returning player, then hands a made-up result straight
 * to the popup that would receive it, so no network is involved. The sign-in and share tests run
 * through the same table of answers, and every pass closes what it opened, because the popups stay
 * in place for the next one.
 */
#include <gtest/gtest.h>

#include "GameMap.h"
#include "data/StoredStateFixture.h"
#include "framework/GFaceBookManager.h"
#include "meta/PQuestProgress.h"
#include "platform/GameObject.h"
#include "worldmap/PUIPopupAppClose.h"
#include "worldmap/PUIPopupFBConnetCheck.h"
#include "worldmap/PUIPopupFBNeedConnection.h"
#include "worldmap/PUIPopupFBShared.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;
using Result = GFaceBookManager::Result;

// The social network's notices on the game's map.
class PSocialNoticeTest : public StoredStateFixture {
 protected:
  void SetUp() override {
    PrepareReturningPlayer(engine());
    EnterGameMap(backend());
  }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }
  static PWorldMapUIManager& ui() { return PWorldMapUIManager::Inst(); }
  // A popup that does not exist counts as not showing.
  bool Showing(E_POPUP popup) {
    PUIPopup* shown = ui().Popup(popup);
    return shown != nullptr && shown->IsShowing();
  }
  void BackKey() {
    engine().input().QueueBackKey();
    Frames(1);
  }
};

// One outcome of a request, with whether it should count as having gone through.
struct Answer {
  const char* name;
  Result result;
  bool IsSuccess;
};
// The first flag of a result is the error, the second the cancellation. Success needs both to be
// false, so the table holds all four combinations.
constexpr Answer kAnswers[] = {
    {"went through", {false, false}, true},
    {"error", {true, false}, false},
    {"cancelled", {false, true}, false},
    {"error and cancelled", {true, true}, false},
};

TEST_F(PSocialNoticeTest, TheSignInCheckShowsExactlyTheMessageOfItsResultEachTime) {
  auto* check = ui().PopupOf<PUIPopupFBConnetCheck>(E_POPUP::FBConnectCheck);
  ASSERT_NE(check, nullptr);
  // The same notice shown again with the other result shows the other message only.
  for (bool success : {true, false, true}) {
    SCOPED_TRACE(success);
    // The result is set before Show(), which picks the message from it.
    check->success = success;
    check->Show();
    ASSERT_TRUE(check->goSuccess && check->goFailed);
    EXPECT_EQ(check->goSuccess->activeSelf(), success);
    EXPECT_EQ(check->goFailed->activeSelf(), !success);
    BackKey();
    EXPECT_FALSE(check->IsShowing());
  }
  check->success = true;
  check->Show();
  // Sends the message by name, as the OK button would, to check that this way of closing works as
  // well as the back key.
  check->gameObject().SendMessage(PUIPopupFBConnetCheck::kSuccessFunc);  // its OK
  EXPECT_FALSE(check->IsShowing());
}

TEST_F(PSocialNoticeTest, OnlyASignInThatWentThroughShowsTheConnectedNotice) {
  for (const Answer& a : kAnswers) {
    SCOPED_TRACE(a.name);
    auto* need = ui().PopupOf<PUIPopupFBNeedConnection>(E_POPUP::FBNeedConnection);
    ASSERT_NE(need, nullptr);
    need->Show();
    need->OnLoginResult(a.result);
    EXPECT_EQ(Showing(E_POPUP::FBConnected), a.IsSuccess);
    // After a success two popups are open, so the first back key must take the connected notice
    // and the second the one below it. Otherwise a single back key closes the sign-in popup.
    if (a.IsSuccess) {
      BackKey();  // the connected notice is on top
      EXPECT_FALSE(Showing(E_POPUP::FBConnected));
    }
    BackKey();
    EXPECT_FALSE(need->IsShowing());
  }
}

TEST_F(PSocialNoticeTest, OnlyAShareFromTheExitPopupThatWentThroughShowsTheSharedNotice) {
  StandAtStage(20);  // the share quests are open
  for (const Answer& a : kAnswers) {
    SCOPED_TRACE(a.name);
    auto* exit = ui().PopupOf<PUIPopupAppClose>(E_POPUP::AppClose);
    ASSERT_NE(exit, nullptr);
    exit->Show();
    exit->OnShareResult(a.result);
    EXPECT_EQ(Showing(E_POPUP::FBShared), a.IsSuccess);
    // Read after the share result but before the OK, so the one step up found below belongs to the
    // OK alone.
    const int shares = QuestProgress("Contents", "Share");
    if (a.IsSuccess) {
      ui().Popup(E_POPUP::FBShared)->gameObject().SendMessage(PUIPopupFBShared::kEscapeFunc);
      EXPECT_FALSE(Showing(E_POPUP::FBShared));
      EXPECT_EQ(QuestProgress("Contents", "Share"), shares + 1) << "its OK counts the share";
    }
    // Closes the exit popup so that the next answer starts with it hidden.
    exit->OnNo();
  }
}

}  // namespace
