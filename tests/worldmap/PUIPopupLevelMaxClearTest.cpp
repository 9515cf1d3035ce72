#include "worldmap/PUIPopupLevelMaxClear.h"

#include <gtest/gtest.h>

#include "data/StoredStateFixture.h"
#include "platform/GameObject.h"
#include "worldmap/PWorldMapTemplates.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

// The last-stage notice in a scene of the given name with the map registry's popup layer.
class PUIPopupLevelMaxClearTest : public StoredStateFixture {
 protected:
  void SetUp() override {
    RegisterWorldMapTemplates(engine().templates());
    for (const char* scene : {"Map", "Level", "Admob"}) {
      engine().scenes().Register(scene, [](platform::World& w) {
        platform::GameObject& panel = w.Create("Panel (Popup)", &w.Create("UI Root (2D)"));
        w.Create("Popup", &panel);
      });
    }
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
    EXPECT_EQ(scene(), c.IsLeaving ? "Admob" : c.scene);
  }
}

}  // namespace
