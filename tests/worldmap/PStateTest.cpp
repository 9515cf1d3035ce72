/*
 * Checks how pets and zombies walk, rest, chase and take their levels in an entered pet world. A
 * test stores the progress first and enters the world after that, because the actors take their
 * levels and cool times from the store on entry. It then sets an actor's fields directly and runs
 * fixed steps of 0.02 s, so the expected distance is simply speed times step.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PetWorldFixture.h"
#include "data/PCsvManager.h"
#include "worldmap/ChaseRange.h"

namespace {

using PetSTATE = PState::STATE;

class PStateTest : public PetWorldFixture {};

TEST_F(PStateTest, APetWalksStraightOntoItsWaypointAndStandsThere) {
  StoreWorld(1, 1, 0);
  PWorldSettingManager& live = EnterWorld(1);
  PState& pet = Pet(0);
  platform::GameObject& point = *live.PetWayPoint.at(0);
  pet.walk.WayPoint = &point;
  const platform::Vec3 start = pet.transform().position();
  engine().RunFixedStep();
  EXPECT_EQ(pet.P_STATE(), PetSTATE::Move);
  const float step = PActorWalk::PlaneDistance(start, pet.transform().position());
  EXPECT_NEAR(step, pet.MoveSpeed * 0.02f, 1e-3f) << "speed x step, straight on";

  ASSERT_TRUE(RunUntil([&] { return !pet.walk.WayPoint; }));
  EXPECT_EQ(pet.transform().position(), point.transform().position()) << "exactly on it";
  EXPECT_EQ(pet.walk.NowPoint.get(), &point);
  EXPECT_EQ(pet.P_STATE(), PetSTATE::Stay);
}

TEST_F(PStateTest, AStandingActorWaitsOneToThreeSecondsThenPicksAnotherWaypoint) {
  StoreWorld(1, 1, 0);
  PWorldSettingManager& live = EnterWorld(1);
  std::set<int> stays;
  PActorWalk walk;
  walk.NowPoint = live.PetWayPoint.at(0);
  for (int i = 0; i < 200; ++i) {
    // Zero makes Wander draw a new stay on each pass; with 200 draws, missing one of the three
    // values is practically impossible.
    walk.StayTime = 0;
    walk.Wander(0.02f, live.PetWayPoint);
    stays.insert(walk.StayTime);
    walk.SetWayPoint(live.PetWayPoint);
    ASSERT_TRUE(walk.WayPoint);
    // The point the actor stands on is left out of the choice, which is why a single waypoint
    // leaves nothing to pick.
    EXPECT_NE(walk.WayPoint.get(), walk.NowPoint.get());
  }
  EXPECT_EQ(stays, (std::set<int>{1, 2, 3}));

  PActorWalk alone;
  alone.SetWayPoint({live.PetWayPoint.at(0)});
  EXPECT_FALSE(alone.WayPoint) << "with one waypoint the actor stays";
}

TEST_F(PStateTest, AZombieChasesAPetInItsChaseRangeAndMayGetABoost) {
  struct Case {
    const char* what;
    float apart;
    int chancePercent;
    bool chases;
    bool boosted;
  };
  // The range ends somewhere between 150 and 260. The last case has a sure chance and still no
  // boost, so a boost needs a chase.
  const std::vector<Case> cases = {
      {"in range, a sure boost", 150, 100, true, true},
      {"in range, no chance of a boost", 150, 0, true, false},
      {"out of range", 260, 100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreWorld(1, 1, 1);
    EnterWorld(1);
    PState& pet = Pet(0);
    ZombieState& zombie = Zombie(0);
    // A pet that stands still keeps the gap as set while the steps run.
    pet.MoveSpeed = 0;
    zombie.ChasePercnet = c.chancePercent;
    const platform::Vec3 at = pet.transform().position();
    zombie.transform().SetPosition({at.x + c.apart, at.y, 0});
    engine().RunFixedStep();
    engine().RunFixedStep();
    EXPECT_EQ(zombie.Pet.get() == &pet, c.chases);
    EXPECT_EQ(zombie.Boost, c.boosted);
  }
}

TEST_F(PStateTest, ABoostedZombieRunsAFifthFasterForItsChaseTime) {
  StoreWorld(1, 1, 1);
  EnterWorld(1);
  ZombieState& zombie = Zombie(0);
  zombie.walk.WayPoint = Live()->ZombieWayPoint.at(0);
  zombie.walk.NowPoint = nullptr;
  zombie.Boost = true;
  zombie.BoostTime = 0;
  zombie.Pet = nullptr;
  // Far from the pet, so the zombie heads for its waypoint and does not start a chase that would
  // disturb the boost.
  zombie.transform().SetPosition({-2000, 0, 0});
  const platform::Vec3 start = zombie.transform().position();
  engine().RunFixedStep();
  EXPECT_NEAR(PActorWalk::PlaneDistance(start, zombie.transform().position()),
              zombie.MoveSpeed * 1.2f * 0.02f, 1e-3f);
  // At most 200 steps, or 4 s, so a boost that does not end fails the test and does not hang it.
  for (int step = 0; step < 200 && zombie.Boost; ++step) {
    engine().RunFixedStep();
  }
  EXPECT_FALSE(zombie.Boost);
  EXPECT_NEAR(zombie.BoostTime, 0, 1e-6f);
}

TEST_F(PStateTest, AZombieIsAsStrongAsTheWorldsBestPetDeadOrAlive) {
  StoreWorld(1, 1, 1);
  // The dead pet is the strongest one here, so level 4 can come from no living pet.
  progress().SetWorldPetLv("Pet103", 4);
  progress().SetDiePetID("Pet103", true);
  EnterWorld(1);
  EXPECT_EQ(Zombie(0).Lv, 4);
  EXPECT_EQ(Zombie(0).MaxHp, PCsvManager::Inst().csvZombieStat().Find(4)->Hp.value());
}

TEST_F(PStateTest, ANeverUpgradedCoolTimeTakesTheTablesAndIsStored) {
  StoreWorld(1, 1, 0);
  EnterWorld(1);
  // 1.5 is exact in a float, so plain equality holds.
  EXPECT_EQ(Pet(0).AtkCoolTime, 1.5f);
  EXPECT_EQ(progress().GetWorldPetSpeed("Pet101"), 1.5f);
  EXPECT_EQ(progress().GetWorldPetLv("Pet101"), 1);
  EXPECT_EQ(Pet(0).listStatus->LvLabel->text(), "Lv.1");
}

}  // namespace
