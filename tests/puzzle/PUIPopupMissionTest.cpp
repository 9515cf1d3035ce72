/*
 * Checks the popup that lists a level's missions. Create counts the missions, picks the layout for
 * that count and puts an icon and a number in each place; closing empties the icon list and hands
 * the icons back to the pool. A test that needs other missions sets them before Create, which
 * reads them.
 */
#include "puzzle/PUIPopupMission.h"

#include <gtest/gtest.h>

#include "framework/GPoolManager.h"
#include "puzzle/HudFixture.h"

namespace {

class PUIPopupMissionTest : public testing_support::HudFixture {
 protected:
  PUIPopupMission& popup() { return *ui().uiPopupMission(); }
  platform::GameObject* Place(const std::string& path) { return popup().gameObject().Find(path); }
};

TEST_F(PUIPopupMissionTest, CountingStopsAtTheFirstPlaceWithoutAMission) {
  // The level's missions are {PET1, NONE, ICE}: the one-mission layout shows PET1 only.
  popup().Create();
  EXPECT_TRUE(Shown(&popup()));
  ASSERT_EQ(popup().sprMissions.size(), 1u);
  EXPECT_EQ(popup().sprMissions[0]->parent(), Place(PUIPopupMission::HolderPath(1, 0)));
  EXPECT_EQ(popup().sprMissions[0]->name(), "Mission-1(Clone)");
  EXPECT_EQ(Place(PUIPopupMission::LabelPath(1, 0))->GetComponent<platform::Label>()->text(), "12");
}

TEST_F(PUIPopupMissionTest, ThreeMissionsUseTheThreeMissionLayout) {
  level().missionType() = {EMission::PET2, EMission::GRILL, EMission::BOMB_PET4};
  level().missionCnt() = {3, 14, 2};
  popup().Create();
  ASSERT_EQ(popup().sprMissions.size(), 3u);
  const char* counts[] = {"3", "14", "2"};
  for (int place = 0; place < 3; ++place) {
    EXPECT_EQ(popup().sprMissions[place]->parent(), Place(PUIPopupMission::HolderPath(3, place)));
    EXPECT_EQ(Place(PUIPopupMission::LabelPath(3, place))->GetComponent<platform::Label>()->text(),
              counts[place]);
  }
}

TEST_F(PUIPopupMissionTest, ItClosesAtTheEndOfItsAnimationOrByTheBackKeyAndReturnsItsIcons) {
  for (bool IsBackKey : {false, true}) {
    SCOPED_TRACE(IsBackKey);
    popup().Create();
    // This reference keeps hold of the icon after the popup has dropped it from its list, so its
    // new parent can be checked.
    platform::Ref<platform::GameObject> icon = popup().sprMissions.at(0);
    // After ten frames the popup must still be open, so the close that follows comes from the key
    // or the two seconds.
    Frames(10);
    ASSERT_TRUE(Shown(&popup()));
    if (IsBackKey) {
      Back();
    } else {
      backend().StepSeconds(2.0);
    }
    EXPECT_FALSE(Shown(&popup()));
    EXPECT_TRUE(popup().sprMissions.empty());
    EXPECT_EQ(icon->parent(), &GPoolManager::Inst().gameObject());
  }
}

}  // namespace
