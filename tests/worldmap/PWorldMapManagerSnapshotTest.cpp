#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetWorldFixture.h"
#include "WorldMapFixture.h"
#include "worldmap/PUIWorldMapLoading.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;

std::string Now() {
  return platform::Engine::Current().clock().Now().ToInvariantString();
}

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

// The real map showing world 2 as it was left: two pets and one zombie, none hurt yet.
class PWorldMapManagerInitTest : public PetWorldFixture {
 protected:
  PWorldSettingManager& EnterWorldTwo() {
    StoreWorld(2, 2, 1);
    return EnterWorld(2);
  }
  // The actors of the shown world hurt as play went on, not yet written back.
  static void Hurt(PWorldSettingManager& live) {
    live.m_PetState.at(0)->Hp = 40;
    live.m_ZombieState.at(0)->Hp = 70;
  }
  static PUIWorldMapLoading& Overlay() {
    return *PWorldMapUIManager::Inst().PopupOf<PUIWorldMapLoading>(E_POPUP::WorldMapLoading);
  }
  // Frames until the overlay's switch is over.
  void FinishSwitch() {
    ASSERT_TRUE(RunUntil([] { return !Overlay().IsShowing(); }));
    ASSERT_TRUE(RunUntil([] { return Live() != nullptr && Live()->ZombiesPlaced(); }));
    Frames(1);
  }
};

// At the map's own start no world runs yet: the overlay places the current world from the store,
// and nothing is written back.
TEST_F(PWorldMapManagerInitTest, TheMapsStartPlacesTheCurrentWorldFromTheStore) {
  progress().SetPetHp("Pet201", 55);
  PWorldSettingManager& live = EnterWorldTwo();
  EXPECT_EQ(live.m_PetState.at(0)->stPetID, "Pet201");
  EXPECT_EQ(live.m_PetState.at(0)->Hp, 55);
  EXPECT_EQ(progress().GetWorldInTime(2), std::nullopt) << "nothing was written back";
}

// A world that runs when the map initialises again (a lock gate opened, the test tools) is written
// back before the switch rebuilds it from the store: the rebuilt world keeps what was played.
TEST_F(PWorldMapManagerInitTest, InitWritesTheShownWorldBackBeforeTheSwitchRebuildsIt) {
  PWorldSettingManager& before = EnterWorldTwo();
  Hurt(before);
  const platform::Ref<PWorldSettingManager> old(before);
  progress().Init();
  EXPECT_TRUE(Overlay().IsShowing()) << "the switch is under way";
  FinishSwitch();
  EXPECT_FALSE(old) << "the shown world was rebuilt";
  ASSERT_NE(Live(), nullptr);
  EXPECT_EQ(Live()->m_PetState.at(0)->Hp, 40);
  EXPECT_EQ(Live()->m_ZombieState.at(0)->Hp, 70);
  EXPECT_EQ(progress().GetWorldInTime(2), Now());
  EXPECT_EQ(progress().GetStageID(0), 1) << "the stage table is built";
}

// While the overlay switches (its own initialisation runs in the middle of the switch) the world
// just placed is neither written back nor switched again.
TEST_F(PWorldMapManagerInitTest, DuringASwitchInitNeitherWritesBackNorSwitchesAgain) {
  PWorldSettingManager& live = EnterWorldTwo();
  Hurt(live);
  const platform::Ref<PWorldSettingManager> shown(live);
  Overlay().Show();
  progress().Init();
  Frames(2);
  EXPECT_TRUE(shown) << "no second switch";
  EXPECT_EQ(progress().GetPetHp("Pet201"), 100) << "nothing was written back";
  EXPECT_EQ(progress().GetWorldInTime(2), std::nullopt);
  Overlay().Hide();
}

TEST_F(PWorldMapManagerSnapshotTest, WithoutAMapSceneInitOnlyInitialisesTheStages) {
  PWorldMapManager& p = FreshProgress();
  AddLiveWorld();
  p.Init();
  EXPECT_EQ(p.Lv(), 1);
  EXPECT_EQ(p.GetWorldInTime(1), std::nullopt);
}

}  // namespace
