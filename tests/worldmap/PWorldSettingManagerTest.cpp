/*
 * Runs the map scene on the real progress store and checks how a world's pets and zombies are read
 * from it, respawned, bought and written back. A test typically stores a world, enters it, changes
 * the live manager or the clock, then runs a frame or one fixed step and compares live counts with
 * stored ones. Order matters: entering takes the stored values into memory, so they are written
 * before EnterWorld, while caps and timers on the live manager are set after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetWorldFixture.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "worldmap/PUIPopupWorldMapNext.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;

class PWorldSettingManagerTest : public PetWorldFixture {
 protected:
  static platform::Vec3 At(const platform::GameObject& object) {
    return object.transform().localPosition();
  }
  static std::string Now() { return platform::Engine::Current().clock().Now().ToInvariantString(); }
};

// World 1's row: 10 zombies to clear, 2 to 5 on the field, one more every 60 s, 6 pets at most,
// 30 clovers for world 2, 2 pets and 3 zombies to begin with, 5 clovers a pet.
TEST_F(PWorldSettingManagerTest, AWorldEnteredForTheFirstTimeTakesItsCountsFromTheTable) {
  user().IsFirstPlay(true);  // a new player: world 1 is shown before it is open
  progress().nowStageIndex(0);
  progress().SetWorldOpen("1", false);
  progress().worldMapID(1);
  engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
  engine().scenes().ApplyPendingLoad();
  // Three frames suffice for both pets but just the first zombie. EnterWorld would run on past
  // this state, and StoreWorld would open the world beforehand, so neither is used here.
  Frames(3);
  ASSERT_NE(Live(), nullptr);
  EXPECT_EQ(PetIDs(), (std::vector<std::string>{"Pet101", "Pet102"})) << "pets come at once";
  EXPECT_EQ(ZombieIDs().size(), 1u) << "zombies come one per frame";
  Frames(3);
  EXPECT_EQ(ZombieIDs(), (std::vector<std::string>{"Zombie101", "Zombie102", "Zombie103"}));
  EXPECT_EQ(Live()->NowZombie, 3);
  EXPECT_TRUE(progress().GetWorldOpen("1"));
  EXPECT_EQ(progress().GetWorldPetCount(1), 2);
  EXPECT_EQ(progress().GetWorldZombieCount(1), 3);
  EXPECT_EQ(progress().GetClearZombieCount(1), 10);
  EXPECT_EQ(Live()->AddPetStar, 5);
  EXPECT_EQ(Live()->CountText->text(), "2/6");
}

TEST_F(PWorldSettingManagerTest, AStoredWorldComesBackWithItsIdsHitPointsAndPositions) {
  // The counts are of live actors, not of numbers: with 301 and 302 dead, the two live pets are
  // 303 and 304. Zombies follow the same rule.
  StoreWorld(3, 2, 2);
  progress().SetDiePetID("Pet301", true);
  progress().SetDiePetID("Pet302", true);
  progress().SetPetHp("Pet303", 33);
  progress().SetPetBattleX("Pet303", 150);
  progress().SetPetBattleY("Pet303", 60);
  // Pet304 gets an infection position but no battle position, to cover the fallback.
  progress().SetPetInfectX("Pet304", -40);
  progress().SetPetInfectY("Pet304", 20);
  progress().SetPetNum("Pet304", 4);
  progress().SetDieZombieID("Zombie301", true);
  progress().SetZombieHp("Zombie302", 17);
  progress().SetZombieBattleX("Zombie302", -150);
  progress().SetZombieBattleY("Zombie302", -100);
  EnterWorld(3);

  EXPECT_EQ(PetIDs(), (std::vector<std::string>{"Pet303", "Pet304"})) << "dead numbers skipped";
  EXPECT_EQ(Pet(0).Hp, 33);
  EXPECT_EQ(Pet(1).Hp, Pet(1).MaxHp) << "no stored HP: full";
  EXPECT_EQ(Pet(1).gameObject().name(), "Pet-4(Clone)") << "the stored look";
  EXPECT_EQ(ZombieIDs(), (std::vector<std::string>{"Zombie302", "Zombie303"}));
  EXPECT_EQ(Zombie(0).Hp, 17);
  EXPECT_EQ(Zombie(1).Hp, Zombie(1).MaxHp);

  // The battle position first, else the infection position; checked before anyone moves.
  EXPECT_EQ(progress().GetPetBattleX("Pet303"), 150);
  // Enters a second time to catch the start positions, since the actors have had frames to move by
  // now.
  StoreWorld(3, 2, 2);
  engine().scenes().LoadScene("Level");
  engine().scenes().ApplyPendingLoad();
  engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
  engine().scenes().ApplyPendingLoad();
  // Stops at the first frame with pets in it; EnterWorld would run further frames, in which the
  // actors could leave their places.
  for (int frame = 0; frame < 10 && (Live() == nullptr || Live()->m_PetState.empty()); ++frame) {
    Frames(1);
  }
  ASSERT_EQ(ZombieIDs().size(), 1u) << "the frame in which the first zombie comes";
  EXPECT_EQ(At(Pet(0).gameObject()), (platform::Vec3{150, 60, 0}));
  EXPECT_EQ(At(Pet(1).gameObject()), (platform::Vec3{-40, 20, 0}));
  EXPECT_EQ(At(Zombie(0).gameObject()), (platform::Vec3{-150, -100, 0}));
}

TEST_F(PWorldSettingManagerTest, PauseWritesTheLiveWorldAndItsRespawnTimeToTheDevice) {
  StoreWorld(1, 2, 1);
  GCryptPlayerPrefs::SetString(PWorldSettingManager::kExpiredTimeKey, "");
  PWorldSettingManager& live = EnterWorld(1);
  Frames(1);  // the respawn due at once restarts the timer
  ASSERT_TRUE(live.changed);
  // Changed on the live actors alone, so finding 7 and 9 in the store proves that the pause copied
  // them there.
  Pet(0).Hp = 7;
  Zombie(0).Hp = 9;

  // No frame runs after the pause, so the writes must be complete when the call returns.
  engine().Pause(true);
  EXPECT_EQ(progress().GetPetHp("Pet101"), 7);
  EXPECT_EQ(progress().GetZombieHp("Zombie101"), 9);
  EXPECT_EQ(progress().GetWorldInTime(1), Now());
  EXPECT_FALSE(live.changed);
  EXPECT_EQ(GCryptPlayerPrefs::GetString(PWorldSettingManager::kExpiredTimeKey, ""),
            live.m_spawnTime.ToString());
  EXPECT_FALSE(GCryptPlayerPrefs::HasUnsavedWrites()) << "flushed before the pause returns";
  // Reads the raw device text too, where an id and its hit points are joined by @, because the
  // getters above could answer from memory.
  EXPECT_NE(GCryptPlayerPrefs::GetString("tkw_user_m_PetHp", "").find("Pet101@7"),
            std::string::npos);
}

// World 1 keeps 2 to 5 zombies on the field; one stored zombie is on it.
TEST_F(PWorldSettingManagerTest, ADueRespawnPlacesABatchOnlyWithinItsThreeCaps) {
  // Each refused case makes one cap tight against the single zombie on the field: a maximum of 1
  // is reached, a stored 1 to clear is already out, and 3 to clear less 2 infected leaves 1, the
  // zombie already there.
  struct Case {
    const char* what;
    int zMax;         // in memory
    int storedClear;  // the clear-zombie count in the store
    int clearZombie;  // in memory
    int infected;
    int placed;
  };
  const std::vector<Case> cases = {
      {"room under every cap", 5, 10, 10, 0, 1},
      {"the field is full", 1, 10, 10, 0, 0},
      {"the stored zombies to clear are all out", 5, 1, 10, 0, 0},
      {"the rest to clear are infected pets", 5, 10, 3, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreWorld(1, 1, 1);
    PWorldSettingManager& live = EnterWorld(1);
    ASSERT_EQ(live.NowZombie, 1);
    // The live fields are set after entering so that loading cannot replace them. The stored and
    // in-memory clear counts differ on purpose, as each limits the batch on its own.
    live.ZMaxCount = c.zMax;
    progress().SetClearZombieCount(1, c.storedClear);
    live.ClearZombie = c.clearZombie;
    live.InsfectorCount = c.infected;
    live.m_spawnTime.Reset(0, 0, 0);
    engine().RunFixedStep();
    EXPECT_EQ(live.NowZombie, 1 + c.placed);
    EXPECT_EQ(progress().GetWorldZombieCount(1), 1 + c.placed);
    // A refused batch restarts the 60 s timer as well, so the next try comes an interval later,
    // not at the next step.
    EXPECT_GT(live.m_spawnTime.GetRemainSeconds(), 50) << "the timer restarted";

    live.SpawnZombie({}, true);
    EXPECT_EQ(live.NowZombie, 2 + c.placed) << "a turning pet's zombie passes every cap";
  }
}

TEST_F(PWorldSettingManagerTest, ADueRespawnWaitsWhileMoreThanTheFieldMinimumRoam) {
  // Three zombies exceed the field minimum of 2, so the due respawn is held back and, unlike a
  // refusal by a cap, leaves the timer expired.
  StoreWorld(1, 1, 3);
  PWorldSettingManager& live = EnterWorld(1);
  live.m_spawnTime.Reset(0, 0, 0);
  engine().RunFixedStep();
  EXPECT_EQ(live.NowZombie, 3);
  EXPECT_TRUE(live.m_spawnTime.IsExpired()) << "the timer waits too";

  engine().world().Destroy(Zombie(2).gameObject());
  // Set by hand to match the two zombies left. Two is no longer above the minimum, so the waiting
  // respawn goes through.
  live.NowZombie = 2;
  engine().RunFixedStep();
  EXPECT_EQ(live.NowZombie, 3) << "a batch of one as the field thins to its minimum";
  EXPECT_FALSE(live.m_spawnTime.IsExpired());
}

TEST_F(PWorldSettingManagerTest, TheRespawnTimeRunsOnTheDeviceClockWhileTheGameIsClosed) {
  StoreWorld(1, 1, 1);
  // Must follow StoreWorld, which writes its own far-off time under this key.
  GCryptPlayerPrefs::SetString(PWorldSettingManager::kExpiredTimeKey, "2026-01-01 09:10:00");
  EnterWorld(1);
  Frames(10);
  EXPECT_EQ(Live()->NowZombie, 1) << "not due yet";
  engine().scenes().LoadScene("Level");
  Frames(1);

  engine().clock().Advance(3600);
  PWorldSettingManager& live = EnterWorld(1);
  // The hour holds sixty 60 s intervals, yet one zombie joins the stored one: an overdue timer
  // yields a single batch, not one per interval missed.
  EXPECT_EQ(live.NowZombie, 2) << "the batch that fell due while the game was closed";
  EXPECT_EQ(progress().GetWorldZombieCount(1), 2);
}

TEST_F(PWorldSettingManagerTest, AClearedWorldOffersTheNextOneOrTellsThatAllAreCleared) {
  struct Case {
    const char* what;
    int world;
    bool nextOpen;
    bool alreadyCleared;
    bool offer;
    bool allClear;
  };
  const std::vector<Case> cases = {
      {"no zombie left to clear", 1, false, false, true, false},
      {"cleared before, next world not bought", 1, false, true, true, false},
      {"cleared before, next world open", 1, true, true, false, false},
      {"the last world", 5, false, false, false, true},
      {"the last world, again", 5, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreWorld(c.world, 1, 0);
    // A world cleared earlier gets 4 zombies still to clear, so its popup has to come from the
    // clear flag and not from an empty count.
    progress().SetClearZombieCount(c.world, c.alreadyCleared ? 4 : 0);
    progress().SetWorldClear(std::to_string(c.world), c.alreadyCleared);
    progress().SetWorldOpen(std::to_string(c.world + 1), c.nextOpen);
    EnterWorld(c.world);
    PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
    auto* next = ui.PopupOf<PUIPopupWorldMapNext>(E_POPUP::WorldMapNext);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->IsShowing(), c.offer);
    if (c.offer) {
      EXPECT_EQ(next->lbNeedStar->text(), "30") << "world 1's next world open star";
    }
    EXPECT_EQ(ui.uiPopupAllWorldClear()->IsShowing(), c.allClear);
    EXPECT_TRUE(progress().GetWorldClear(std::to_string(c.world)));
    next->Hide();
    ui.uiPopupAllWorldClear()->Hide();
  }
}

TEST_F(PWorldSettingManagerTest, APetIsBoughtForItsPriceUnderTheNextLiveNumber) {
  StoreWorld(1, 5, 0);
  progress().SetDiePetID("Pet106", true);
  // Eleven clovers pay the first price of 5 and leave 6, exactly the raised price, so afterwards
  // the full world alone can disable the button.
  user().Clover(11);
  PWorldSettingManager& live = EnterWorld(1);
  ASSERT_EQ(live.PETID, 5);
  const platform::GameObject* able = live.CountAble.get();
  ASSERT_NE(able, nullptr);
  EXPECT_TRUE(able->activeSelf());

  Click(live.CountAble);
  EXPECT_EQ(PetIDs().back(), "Pet107") << "pet 6 is dead";
  EXPECT_EQ(user().Clover(), 6);
  EXPECT_EQ(live.AddPetStar, 6) << "5 + 5 x 0.3 cut to a whole number";
  EXPECT_EQ(progress().GetPetAddStar(1), 6);
  EXPECT_EQ(progress().GetWorldPetCount(1), 6);
  EXPECT_EQ(live.CountText->text(), "6/6");
  EXPECT_EQ(live.CountAbleText->text(), "6");

  engine().RunFixedStep();
  EXPECT_FALSE(live.CountAble->activeSelf()) << "full, though the clovers would do";
  EXPECT_TRUE(live.CountDisAble->activeSelf());
  // Called past the button to show that AddPet itself refuses a seventh pet and takes no clovers.
  live.AddPet();
  EXPECT_EQ(PetIDs().size(), 6u);
  EXPECT_EQ(user().Clover(), 6);
}

TEST_F(PWorldSettingManagerTest, WithoutEnoughCloversNoPetIsBoughtAndTheButtonLooksUnusable) {
  StoreWorld(1, 2, 0);
  user().Clover(4);
  PWorldSettingManager& live = EnterWorld(1);
  EXPECT_FALSE(live.CountAble->activeSelf());
  EXPECT_TRUE(live.CountDisAble->activeSelf());
  live.AddPet();
  EXPECT_EQ(PetIDs().size(), 2u);
  EXPECT_EQ(user().Clover(), 4);
  // Exactly the price is enough, and the button follows at the next fixed step without a purchase
  // or a reload.
  user().Clover(5);
  engine().RunFixedStep();
  EXPECT_TRUE(live.CountAble->activeSelf()) << "the price can be paid now";
}

}  // namespace

namespace {

TEST_F(PWorldSettingManagerTest, StoredZombiesBeyondTheFieldsCapAreNotPlacedButStayCounted) {
  StoreWorld(1, 1, 7);  // world 1 holds 5 at a time
  PWorldSettingManager& live = EnterWorld(1);
  EXPECT_EQ(live.NowZombie, 5);
  EXPECT_EQ(ZombieIDs().size(), 5u);
  // The store still says 7 with 5 placed, so the 2 zombies without room are not lost from the
  // count.
  EXPECT_EQ(progress().GetWorldZombieCount(1), 7);
}

}  // namespace
