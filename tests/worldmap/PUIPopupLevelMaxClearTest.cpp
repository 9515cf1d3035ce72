/*
 * Checks where the OK button of the last-stage notice leads, once from a level and once from the
 * map. Each round loads its scene afresh, shows the notice, sends the button's message and
 * compares the active scene one frame later.
 */
#include "worldmap/PUIPopupLevelMaxClear.h"

#include <gtest/gtest.h>

#include "GameMap.h"
#include "data/StoredStateFixture.h"
#include "platform/GameObject.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

// The last-stage notice in the game's scene of the given name, for a returning player.
class PUIPopupLevelMaxClearTest : public StoredStateFixture {
 protected:
  void SetUp() override { PrepareReturningPlayer(engine()); }
  void TearDown() override {
    // The mute listener is set through a static call, not on the fixture, so it is cleared here to
    // keep it from reaching the next test.
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }
  PUIPopupLevelMaxClear* ShowIn(const char* scene) {
    engine().scenes().LoadScene(scene);
    Frames(1);
    auto* notice = PWorldMapUIManager::Inst().PopupOf<PUIPopupLevelMaxClear>(
        PWorldMapUIManager::E_POPUP::LevelMaxClear);
    if (notice != nullptr) {
      notice->Show();
    }
    return notice;
  }
  const std::string& scene() { return engine().scenes().activeScene(); }
};

TEST_F(PUIPopupLevelMaxClearTest, InALevelItsButtonLeadsToTheMapOnTheMapItOnlyCloses) {
  struct Case {
    const char* scene;
    bool IsLeaving;
  };
  for (const Case& c : {Case{"Level", true}, Case{"Map", false}}) {
    SCOPED_TRACE(c.scene);
    PUIPopupLevelMaxClear* notice = ShowIn(c.scene);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->AllLevelClear, c.IsLeaving);
    notice->gameObject().SendMessage(PUIPopupLevelMaxClear::kEscapeFunc);  // the OK button
    EXPECT_FALSE(notice->IsShowing());
    Frames(1);
    // From a level the next scene is "Admob", not "Map" directly; on the map no scene change may
    // follow.
    EXPECT_EQ(scene(), c.IsLeaving ? "Admob" : c.scene);
  }
}

}  // namespace
