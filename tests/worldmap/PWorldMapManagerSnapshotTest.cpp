#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldMapFixture.h"

namespace {

class PWorldMapManagerSnapshotTest : public WorldMapFixture {
 protected:
  // World 2 as it was left: two pets, the second infected for 10 s, and one zombie. While it
  // runs, the actors take damage and the care time goes on.
  PWorldSettingManager& AddLiveWorld() {
    PWorldMapManager& p = progress();
    p.SetWorldOpen("2", true);
    p.SetWorldPetCount(2, 2);
    p.SetWorldZombieCount(2, 1);
    p.SetState("Pet202", 3);
    p.SetInfect("Pet202", 10.0f);
    PWorldSettingManager& live = PlaceLiveWorld(2);
    live.m_PetState.at(0)->Hp = 40;
    live.m_PetState.at(1)->Hp = 15;
    live.m_PetState.at(1)->NowCareTime = 30.0f;
    live.m_ZombieState.at(0)->Hp = 70;
    return live;
  }
};

TEST_F(PWorldMapManagerSnapshotTest, TheLiveWorldIsWrittenBackIntoTheShownWorld) {
  PWorldMapManager& p = FreshProgress();
  p.worldMapID(2);
  AddLiveWorld();
  ASSERT_EQ(PWorldSettingManager::Find()->m_ZombieState.at(0)->ZombieID, "Zombie201");
  p.changed = false;

  p.PetWorldSnapshot();
  EXPECT_TRUE(p.changed);
  EXPECT_EQ(p.GetWorldInTime(2), "2026-01-01 09:00:00");
  EXPECT_EQ(p.GetWorldInTime(1), std::nullopt);
  EXPECT_EQ(p.GetPetHp("Pet201"), 40);
  EXPECT_EQ(p.GetPetHp("Pet202"), 15);
  EXPECT_EQ(p.GetZombieHp("Zombie201"), 70);
  EXPECT_EQ(p.GetInfect("Pet202"), 30.0f);
  EXPECT_EQ(p.GetInfect("Pet201"), 0.0f);
}

TEST_F(PWorldMapManagerSnapshotTest, WithoutALiveWorldOnlyTheLeaveTimeIsWritten) {
  PWorldMapManager& p = FreshProgress();
  p.SetPetHp("Pet101", 12);
  engine().clock().Advance(90);

  p.PetWorldSnapshot();
  EXPECT_EQ(p.GetWorldInTime(1), "2026-01-01 09:01:30");
  EXPECT_EQ(p.GetPetHp("Pet101"), 12);
}

TEST_F(PWorldMapManagerSnapshotTest, InitWritesTheShownWorldBackBeforeItSwitches) {
  struct Case {
    const char* what;
    bool liveWorld;
    bool midSwitch;
    bool switches;
    bool writesBack;
  };
  const std::vector<Case> cases = {
      {"the map's own start: no world runs yet", false, false, true, false},
      {"a world is shown (a lock gate, the test tools)", true, false, true, true},
      {"the overlay's own switch: the new world has just been placed", true, true, false, false},
  };
  const std::optional<std::string> now = "2026-01-01 09:00:00";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DropManager<PWorldMapManager>();
    PWorldMapManager& p = FreshProgress();
    p.worldMapID(2);
    StandInMapScene& scene = Add<StandInMapScene>();
    scene.changing = c.midSwitch;
    PWorldSettingManager* live = c.liveWorld ? &AddLiveWorld() : nullptr;

    p.Init();
    EXPECT_EQ(scene.changedTo, c.switches ? std::vector<int>{2} : std::vector<int>{});
    if (c.switches) {
      EXPECT_EQ(scene.inTimeAtChange.front(), c.writesBack ? now : std::nullopt)
          << "the world is written back before the switch rebuilds it from the store";
    }
    EXPECT_EQ(p.GetWorldInTime(2), c.writesBack ? now : std::nullopt);
    EXPECT_EQ(p.GetPetHp("Pet201"), c.writesBack ? 40 : c.liveWorld ? 100 : 0);
    EXPECT_EQ(p.GetZombieHp("Zombie201"), c.writesBack ? 70 : c.liveWorld ? 60 : 0);
    EXPECT_EQ(p.GetInfect("Pet202"), c.writesBack ? 30.0f : c.liveWorld ? 10.0f : 0.0f);
    EXPECT_EQ(p.GetStageID(0), 1) << "the stage table is built in every case";
    world().Destroy(scene.gameObject());
    if (live != nullptr) {
      world().Destroy(*world().Find(PWorldMapArea::kObjectName));
      Frames(1);
    }
  }
}

TEST_F(PWorldMapManagerSnapshotTest, WithoutAMapSceneInitOnlyInitialisesTheStages) {
  PWorldMapManager& p = FreshProgress();
  AddLiveWorld();
  p.Init();
  EXPECT_EQ(p.Lv(), 1);
  EXPECT_EQ(p.GetWorldInTime(1), std::nullopt);
}

}  // namespace
