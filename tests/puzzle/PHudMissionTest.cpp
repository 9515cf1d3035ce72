/*
 * Checks the three mission places of the HUD: icon, remaining count and the check mark for a
 * finished mission. The fixture's level supplies mission kinds and counts, Init builds the places
 * from them, and later counts arrive through a fixed step or a direct call to Complete. A place
 * counts as done when it has no mission or its count has reached zero or less. Icons and marks are
 * pooled, so the tests also follow them through a rebuild.
 */
#include "puzzle/PHudMission.h"

#include <gtest/gtest.h>

#include "framework/GPoolManager.h"
#include "framework/GSound.h"
#include "platform/HeadlessBackend.h"
#include "platform/Sprite.h"
#include "puzzle/HudFixture.h"

namespace {

class PHudMissionTest : public testing_support::HudFixture {
 protected:
  // One fixed step follows the change, so callers can check the label and the mark straight away.
  void Count(int place, int count) {
    CountDown(place, count);
    backend().StepFixed();
  }
  platform::Label& label(int place) { return *mission().lbCount[place]; }
  int checkSounds() {
    int playing = 0;
    for (const GSound* sound : world().FindComponents<GSound>()) {
      // This counts sounds that hold the completion clip, whether or not they are still playing. A
      // sound without a clip is skipped before its path is read.
      playing +=
          sound->AUDIOCLIP != nullptr && sound->AUDIOCLIP->path() == PHudMission::kCompleteSound;
    }
    return playing;
  }
  // The shown objects under a place's holder, its count label aside.
  std::vector<std::string> shownIcons(int place) {
    std::vector<std::string> names;
    const platform::GameObject& holder = *mission().holder[place];
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
      const platform::GameObject& child = holder.child(i);
      // The count label hangs under the same holder as the icon, so it is told apart by its
      // address and not by its name.
      if (child.activeSelf() && &child != &label(place).gameObject()) {
        names.push_back(child.name());
      }
    }
    return names;
  }
};

TEST_F(PHudMissionTest, APlaceWithoutAMissionIsDoneAndShowsNothing) {
  // The level's missions are {PET1, NONE, ICE}.
  EXPECT_EQ(shownIcons(0), std::vector<std::string>{"Mission-1(Clone)"});
  EXPECT_TRUE(shownIcons(1).empty());
  EXPECT_EQ(shownIcons(2), std::vector<std::string>{"Mission-Object (Ice)(Clone)"});
  EXPECT_TRUE(label(0).gameObject().activeSelf());
  EXPECT_FALSE(label(1).gameObject().activeSelf());
  EXPECT_EQ(label(0).text(), "12");
  EXPECT_EQ(label(2).text(), "5");
  // The middle place, with NONE, is complete from the start, while the other two wait for their
  // counts.
  EXPECT_EQ(mission().missionComplete, (std::array<bool, 3>{false, true, false}));
  // Only the places with a mission show the slot their icon sits on.
  for (int place = 0; place < 3; ++place) {
    const auto* slot = mission().holder[place]->GetComponent<platform::Sprite>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->enabled(), place != 1) << place;
  }
}

TEST_F(PHudMissionTest, TheCountGoesDownAndTheCheckMarkComesOnceAtZeroOrBelow) {
  Count(0, 4);
  EXPECT_EQ(label(0).text(), "4");
  EXPECT_FALSE(mission().missionComplete[0]);

  // Complete is called directly with a count below zero, so a test for exactly 0 would miss the
  // end of this mission.
  mission().Complete(0, -1);  // the last hit counted more than was left
  EXPECT_TRUE(mission().missionComplete[0]);
  EXPECT_FALSE(label(0).gameObject().activeSelf());
  EXPECT_EQ(shownIcons(0),
            (std::vector<std::string>{"Mission-1(Clone)", "Sprite (MissioinCheck)(Clone)"}));
  EXPECT_EQ(checkSounds(), 1);

  mission().Complete(0, -2);  // later counts only update the label
  EXPECT_EQ(label(0).text(), "-2");
  // The two objects are the icon and its one mark; a second mark from the repeated call would make
  // three.
  EXPECT_EQ(shownIcons(0).size(), 2u);
  EXPECT_EQ(checkSounds(), 1);
  EXPECT_EQ(shownIcons(2), std::vector<std::string>{"Mission-Object (Ice)(Clone)"});
}

TEST_F(PHudMissionTest, ARebuildReturnsIconsAndCheckMarksToThePool) {
  Count(2, 0);
  // The raw pointer stays usable after the rebuild because the mark goes to the pool and is not
  // destroyed.
  platform::GameObject* check = mission().sprCheck[2].get();
  ASSERT_NE(check, nullptr);

  // Kinds and counts are both replaced before Init, which builds the places from them anew. Place
  // 2 goes from finished to having no mission, and place 0 gets a different icon.
  level().missionType() = {EMission::BOX, EMission::NONE, EMission::NONE};
  level().missionCnt() = {7, 0, 0};
  mission().Init();
  EXPECT_EQ(check->parent(), &GPoolManager::Inst().gameObject());
  EXPECT_FALSE(check->activeSelf());
  EXPECT_EQ(shownIcons(0), std::vector<std::string>{"Mission-Object (Box)(Clone)"});
  EXPECT_TRUE(shownIcons(2).empty());
  EXPECT_FALSE(label(2).gameObject().activeSelf());
  EXPECT_EQ(mission().missionComplete, (std::array<bool, 3>{false, true, true}));

  // A mission finished in the run before is open again and can be checked again.
  Count(0, 0);
  EXPECT_TRUE(mission().missionComplete[0]);
  // The mark was first shown at place 2 and now appears at place 0, so pooled marks are not tied
  // to a place.
  EXPECT_EQ(mission().sprCheck[0].get(), check);  // the pooled mark is used again
}

TEST_F(PHudMissionTest, EachMissionKindNamesItsIconAndEveryIconIsATemplate) {
  struct Case {
    EMission mission;
    const char* path;
  };
  const Case cases[] = {
      {EMission::PET1, "Prefabs/Mission Icon/Mission-1"},
      {EMission::PET6, "Prefabs/Mission Icon/Mission-6"},
      {EMission::ROCKET_PET_H3, "Prefabs/Mission Icon/Mission-3-Hor"},
      {EMission::ROCKET_PET_V6, "Prefabs/Mission Icon/Mission-6-Ver"},
      {EMission::BOMB_PET1, "Prefabs/Mission Icon/Mission-1-Bomb"},
      {EMission::SHIELD, "Prefabs/Mission Icon/Mission-S_Pet (Shield)"},
      {EMission::ARROW, "Prefabs/Mission Icon/Mission-S_Pet (Arrow)"},
      {EMission::BOX2, "Prefabs/Mission Icon/Mission-Object (Box) 2Step"},
      {EMission::ZOMBIE, "Prefabs/Mission Icon/Mission-Object (Zombie)"},
      {EMission::ZOMBIE2, "Prefabs/Mission Icon/Mission-Object (Zombie)-2"},
      {EMission::WATER_BOTTLE, "Prefabs/Mission Icon/Mission-Object (WaterBottle)"},
      {EMission::CANDY, "Prefabs/Mission Icon/Mission-Object (Candy)"},
      {EMission::NONE, ""},
      {static_cast<EMission>(42), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PHudMission::GetMissionPrefabName(c.mission), c.path);
  }
  // The loop relies on CANDY having the highest number. A kind added after it would go unchecked
  // until this bound is moved.
  for (int m = 1; m <= static_cast<int>(EMission::CANDY); ++m) {
    const std::string path = PHudMission::GetMissionPrefabName(static_cast<EMission>(m));
    EXPECT_TRUE(engine().templates().Has(path)) << m << " " << path;
  }
  EXPECT_TRUE(engine().templates().Has(PHudMission::kCheckPath));
}

TEST_F(PHudMissionTest, AMissionWithoutAnIconLeavesItsPlaceOpenAndItsLabelAsItWas) {
  level().missionType() = {static_cast<EMission>(42), EMission::NONE, EMission::NONE};
  level().missionCnt() = {30, 0, 0};
  // Kind 42 has no icon, yet it is not treated like NONE: the place stays open. Its label still
  // shows 12 from the fixture's first build, although the level's count is now 30.
  mission().Init();
  EXPECT_TRUE(shownIcons(0).empty());
  EXPECT_FALSE(mission().missionComplete[0]);
  EXPECT_TRUE(label(0).gameObject().activeSelf());
  EXPECT_EQ(label(0).text(), "12");
}

}  // namespace
