/*
 * Plays a pet's fight with a zombie and what may follow it: a win, an infection, a rescue, the
 * turn into a zombie, and the paid upgrades. A test writes the stored progress first, then
 * EnterWorld builds the live pet, zombie and counters from it. Meet, Click or running time then
 * changes them, and the checks compare the live objects with the progress, which have to agree.
 * What the world reads on entry, such as the number of zombies still to defeat, must therefore be
 * set before EnterWorld, while the chances set by Rig belong to live objects and come after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PetWorldFixture.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "worldmap/PBattle.h"
#include "worldmap/PUIPopupWorldMapNext.h"

namespace {

using PetSTATE = PState::STATE;

// World 1 with one pet and one zombie, both level 1: the pet has 100 HP, attack 10, a cool time
// of 1.5 s, defence 2; the zombie 60 HP, attack 8, defence 1, worth 5 exp.
class PBattleTest : public PetWorldFixture {
 protected:
  void SetUp() override {
    PetWorldFixture::SetUp();
    StoreWorld(1, 1, 1);
  }

  // A fight whose every attack of one side lands and whose other side never lands one.
  static void Rig(PState& pet, ZombieState& zombie, bool petWins) {
    // Call it before Meet. The pet's critical chance is -1 whichever side wins, so no outcome
    // rests on a critical hit.
    pet.AtkPercent = petWins ? 99 : -1;
    pet.DefencePercent = petWins ? 99 : -1;
    pet.CriticalPercent = -1;
    zombie.AtkPercent = petWins ? -1 : 99;
    zombie.DefencePercnet = petWins ? -1 : 99;
  }

  // The pet's list entry.
  static PetListStatus& Entry(const PState& pet) { return *pet.listStatus; }
};

// No time runs after Meet, so the checks see the places taken at the start of the fight and no
// attack needs rigging.
TEST_F(PBattleTest, APetMeetingAZombieFightsItSideBySide) {
  EnterWorld(1);
  PState& pet = Pet(0);
  ZombieState& zombie = Zombie(0);
  Meet(zombie, pet);
  ASSERT_TRUE(pet.BattleMode);
  ASSERT_TRUE(zombie.BattleMode);
  const platform::Vec3 p = pet.transform().position();
  const platform::Vec3 z = zombie.transform().position();
  EXPECT_NEAR(std::fabs(z.x - p.x), 83.2f, 1e-3f) << "0.13 world units of 640 UI units";
  EXPECT_EQ(z.y, p.y);
  EXPECT_FALSE(zombie.walk.WayPoint) << "the zombie stops walking";
  // The progress keeps the local x, unlike the distance above, which is measured between world
  // positions.
  EXPECT_EQ(progress().GetPetBattleX(pet.stPetID), pet.transform().localPosition().x);
  EXPECT_EQ(progress().GetZombieBattleX(zombie.ZombieID), zombie.transform().localPosition().x);
  // Both HP bars are drawn over the map but under the HUD and the popups.
  for (const platform::ProgressBar* bar :
       {pet.PetProgressBar.get(), zombie.ZombieProgressBar.get()}) {
    ASSERT_NE(bar, nullptr);
    const platform::GameObject* item = &bar->gameObject();
    // Climbs from the bar to its ancestor directly under the UI root. Sibling indexes can be
    // compared only between children of one parent, and the HUD and popup panels are children of
    // that root.
    while (item->parent() != nullptr && item->parent()->name() != "UI Root (2D)") {
      item = item->parent();
    }
    const platform::GameObject* popups = item->parent()->FindChild("Panel (Popup)");
    ASSERT_NE(popups, nullptr);
    EXPECT_LT(item->siblingIndex(), item->parent()->FindChild("Panel (HUD)")->siblingIndex());
    EXPECT_LT(item->siblingIndex(), popups->siblingIndex());
  }
}

TEST_F(PBattleTest, AZombieBeatenInBattleDiesAndGivesThePetItsExp) {
  PWorldSettingManager& live = EnterWorld(1);
  PState& pet = Pet(0);
  ZombieState& zombie = Zombie(0);
  Rig(pet, zombie, true);
  // The handle becomes empty when the zombie is destroyed, which ends the run below. The plain
  // reference must not be used after that.
  const platform::Ref<ZombieState> handle = zombie;
  Meet(zombie, pet);
  ASSERT_TRUE(RunUntil([&] { return !handle; }));

  EXPECT_EQ(pet.Hp, pet.MaxHp) << "the zombie never landed a hit";
  EXPECT_FALSE(pet.BattleMode);
  EXPECT_EQ(pet.P_STATE(), PetSTATE::Stay);
  EXPECT_TRUE(progress().GetDieZombieID("Zombie101"));
  EXPECT_EQ(progress().GetWorldPetExp("Pet101"), 5.0f);
  // The sum is checked, so it does not matter how the 5 points are split between the two fields at
  // this moment.
  EXPECT_EQ(pet.NowExp + pet.GetExp, 5.0f);
  EXPECT_EQ(progress().GetPetBattleX("Pet101"), 0.0f);
  EXPECT_EQ(live.NowZombie, 0);
  // The stored world starts with 10 zombies to defeat, and this kill leaves 9.
  EXPECT_EQ(live.ClearZombie, 9);
  EXPECT_EQ(progress().GetClearZombieCount(1), 9);
  EXPECT_EQ(progress().GetWorldZombieCount(1), 0);
  EXPECT_TRUE(live.m_ZombieState.empty());
}

TEST_F(PBattleTest, ThePetThatKillsTheLastZombieToClearClearsTheWorld) {
  // With one zombie left to defeat, a single kill brings the count to 0. It is written before
  // EnterWorld because the live counter starts from it.
  progress().SetClearZombieCount(1, 1);
  EnterWorld(1);
  Rig(Pet(0), Zombie(0), true);
  Meet(Zombie(0), Pet(0));
  ASSERT_TRUE(RunUntil([] { return progress().GetWorldClear("1"); }));
  auto* next = PWorldMapUIManager::Inst().PopupOf<PUIPopupWorldMapNext>(
      PWorldMapUIManager::E_POPUP::WorldMapNext);
  EXPECT_TRUE(next->IsShowing()) << "world 2 is offered";
}

TEST_F(PBattleTest, APetBeatenInBattleIsInfectedAndCountsAsOneMoreZombie) {
  PWorldSettingManager& live = EnterWorld(1);
  PState& pet = Pet(0);
  ZombieState& zombie = Zombie(0);
  Rig(pet, zombie, false);
  Meet(zombie, pet);
  ASSERT_TRUE(RunUntil([&] { return pet.IsInfected(); }));

  EXPECT_EQ(zombie.Hp, zombie.MaxHp);
  EXPECT_FALSE(pet.BattleMode);
  EXPECT_FALSE(zombie.BattleMode);
  EXPECT_EQ(progress().GetState("Pet101"), 3);
  EXPECT_EQ(progress().GetPetInfectX("Pet101"), pet.transform().localPosition().x);
  EXPECT_EQ(progress().GetPetBattleX("Pet101"), 0.0f);
  EXPECT_EQ(live.m_Inspect.size(), 1u);
  EXPECT_EQ(live.InsfectorCount, 1);
  // An infection raises both counters by one: 10 to 11 zombies to defeat, and 5 to 6 for the
  // maximum. A rescue takes both back.
  EXPECT_EQ(live.ClearZombie, 11);
  EXPECT_EQ(live.ZMaxCount, 6);
  EXPECT_TRUE(pet.InfectionBar);
  EXPECT_FALSE(Entry(pet).Live->activeSelf());
  EXPECT_TRUE(Entry(pet).Infected->activeSelf());
  EXPECT_EQ(Entry(pet).Rect->spriteName, PetListStatus::kInfectedFrame);
}

// An infected pet as the store keeps it: state 3 and its care time so far.
class PetCareTest : public PBattleTest {
 protected:
  void SetUp() override {
    PBattleTest::SetUp();
    // Stores the world again without the zombie of the base class, so that the infected pet alone
    // decides what happens.
    StoreWorld(1, 1, 0);
    progress().SetState("Pet101", 3);
    progress().SetInfect("Pet101", 20);
  }
};

TEST_F(PetCareTest, ARescueIsPaidOnceAndHealsThePet) {
  user().Clover(9);  // the rescue costs 10
  PWorldSettingManager& live = EnterWorld(1);
  PState& pet = Pet(0);
  ASSERT_TRUE(pet.IsInfected());
  ASSERT_EQ(live.InsfectorCount, 1);
  // The entry's look follows the balance in a fixed step, so a step has to run after the clovers
  // change and before the look is checked.
  engine().RunFixedStep();
  EXPECT_FALSE(Entry(pet).RescuePetAble->activeSelf()) << "the unusable look while short";
  Click(Entry(pet).RescuePetAble);
  EXPECT_TRUE(pet.IsInfected()) << "not enough clovers: nothing happens";
  EXPECT_EQ(user().Clover(), 9);

  user().Clover(25);
  engine().RunFixedStep();
  EXPECT_TRUE(Entry(pet).RescuePetAble->activeSelf());
  Click(Entry(pet).RescuePetAble);
  EXPECT_EQ(user().Clover(), 15);
  EXPECT_EQ(pet.P_STATE(), PetSTATE::Stay);
  EXPECT_EQ(pet.Hp, pet.MaxHp);
  EXPECT_EQ(pet.NowCareTime, 0.0f);
  EXPECT_EQ(progress().GetState("Pet101"), 6);
  EXPECT_EQ(progress().GetInfect("Pet101"), 0.0f);
  EXPECT_EQ(live.InsfectorCount, 0);
  // Entry counted the infected pet on top of the stored 10, making 11; the rescue takes that one
  // off again.
  EXPECT_EQ(live.ClearZombie, 10);
  EXPECT_EQ(progress().GetClearZombieCount(1), 10);
  EXPECT_EQ(progress().GetZMaxCount(1), 5);
  EXPECT_TRUE(live.m_Inspect.empty());
  EXPECT_TRUE(Entry(pet).Live->activeSelf());
  EXPECT_EQ(Entry(pet).Rect->spriteName, PetListStatus::kHealthyFrame);

  Click(Entry(pet).RescuePetAble);
  EXPECT_EQ(user().Clover(), 15) << "a healthy pet is not rescued again";
}

// A balance equal to the price is enough. The stored count of 0 does not clear the world on entry,
// since the infected pet makes it 1; the rescue brings it back to 0, and that clears it.
TEST_F(PetCareTest, RescuingTheLastInfectedPetWithNoZombieLeftClearsTheWorld) {
  progress().SetClearZombieCount(1, 0);
  user().Clover(10);
  PWorldSettingManager& live = EnterWorld(1);
  ASSERT_EQ(live.ClearZombie, 1) << "the infected pet is one more zombie to defeat";
  ASSERT_FALSE(progress().GetWorldClear("1"));
  Click(Entry(Pet(0)).RescuePetAble);
  EXPECT_TRUE(progress().GetWorldClear("1"));
}

TEST_F(PetCareTest, ThePetWhoseCareTimeRunsOutTurnsIntoAZombie) {
  // 60 s of care so far and 50 s away: 110 of the 120 s.
  progress().SetInfect("Pet101", 60);
  progress().SetWorldInTime(1, "2026-01-01 08:59:10");
  PWorldSettingManager& live = EnterWorld(1);
  // Held as a handle because the pet object goes away when it turns; its position is copied
  // beforehand for the check at the end.
  const platform::Ref<PState> pet = &Pet(0);
  EXPECT_NEAR(pet->NowCareTime, 110.0f, 0.1f);
  const platform::Vec3 at = pet->transform().position();
  ASSERT_TRUE(RunUntil([&] { return !pet; }));

  EXPECT_TRUE(progress().GetDiePetID("Pet101"));
  // The same state is stored after a rescue, so the dead-pet mark is what tells the two apart.
  EXPECT_EQ(progress().GetState("Pet101"), 6);
  EXPECT_EQ(progress().GetInfect("Pet101"), 0.0f);
  EXPECT_EQ(live.WorldPetCount, 0);
  EXPECT_EQ(progress().GetWorldPetCount(1), 0);
  EXPECT_EQ(progress().GetWorldZombieCount(1), 1);
  EXPECT_EQ(live.InsfectorCount, 0);
  EXPECT_EQ(live.NowZombie, 1);
  // The infected pet was already the extra one on entry, so its zombie leaves the count at 10 + 1
  // and does not make it 12.
  EXPECT_EQ(progress().GetClearZombieCount(1), 11) << "its zombie is one more to defeat";
  ASSERT_EQ(live.m_ZombieState.size(), 1u);
  EXPECT_EQ(Zombie(0).transform().position().x, at.x) << "where the pet lay";
  EXPECT_EQ(live.CountText->text(), "0/6");
}

// --- The upgrade buttons ---

class PetUpgradeTest : public PBattleTest {};

// The first click pays 6 of 10 clovers and raises the price to 7. The 4 that remain are too few,
// so the second click changes neither the balance nor the attack.
TEST_F(PetUpgradeTest, AnAttackUpgradeIsPaidOnceAndRefusedWithoutEnoughClovers) {
  user().Clover(10);
  EnterWorld(1);
  PState& pet = Pet(0);
  ASSERT_EQ(pet.AtkNeedStar, 6);
  Click(Entry(pet).StrengthAble);
  EXPECT_EQ(user().Clover(), 4);
  EXPECT_EQ(pet.Atk, 13) << "10 + 10 x 0.3";
  EXPECT_EQ(pet.AtkNeedStar, 7) << "6 + 6 x 0.3 cut to a whole number";
  EXPECT_EQ(progress().GetWorldPetAtk("Pet101"), 13);
  EXPECT_EQ(progress().GetUpgradeAtk("Pet101"), 7);
  EXPECT_EQ(Entry(pet).StrengthAlbePrice->text(), "7");
  Click(Entry(pet).StrengthAble);
  EXPECT_EQ(user().Clover(), 4);
  EXPECT_EQ(pet.Atk, 13);
}

TEST_F(PetUpgradeTest, SpeedUpgradesBringTheCoolTimeDownToZeroAndThenShowMax) {
  user().Clover(1000);
  EnterWorld(1);
  PState& pet = Pet(0);
  pet.AtkCoolTime = 1.0f;
  pet.WorldCoolTime = 1.0f;
  // Each click takes off the same 0.3, not 30 % of what is left, which would give 0.49 second. The
  // last one stops at 0 instead of going to -0.2.
  const std::vector<float> steps = {0.7f, 0.4f, 0.1f, 0.0f};
  for (float expected : steps) {
    Click(Entry(pet).SpeedAble);
    EXPECT_NEAR(pet.AtkCoolTime, expected, 1e-5f);
  }
  EXPECT_EQ(progress().GetWorldPetSpeed("Pet101"), 0.0f);
  const int clovers = user().Clover();
  Click(Entry(pet).SpeedAble);
  EXPECT_EQ(user().Clover(), clovers) << "nothing left to shorten: nothing charged";
  EXPECT_EQ(Entry(pet).SpeedAlbePrice->text(), "Max");
  EXPECT_EQ(Entry(pet).SpeedDisAlbePrice->text(), "Max");

  user().Clover(1);
  // Raised again so that there is something to shorten, which leaves the balance of 1 as the only
  // reason for the refusal.
  pet.AtkCoolTime = 1.0f;
  Click(Entry(pet).SpeedAble);
  EXPECT_EQ(pet.AtkCoolTime, 1.0f) << "refused without enough clovers";
}

// Unlike the upgrades above, a level-up is not refused when clovers are short: 4 against a price
// of 10 leaves 0, not -6.
TEST_F(PetUpgradeTest, ALevelUpCostingMoreThanTheBalanceStillLevelsUpAndLeavesNone) {
  user().Clover(4);                             // the level-up costs 10
  progress().SetWorldPetSpeed("Pet101", 0.5f);  // upgraded below the table's 1.5 s
  EnterWorld(1);
  PState& pet = Pet(0);
  Click(Entry(pet).LevelUp);
  EXPECT_EQ(pet.Lv, 2);
  EXPECT_EQ(user().Clover(), 0);
  EXPECT_EQ(progress().GetWorldPetLv("Pet101"), 2);
  EXPECT_EQ(progress().GetWorldPetExp("Pet101"), 0.0f);
  EXPECT_EQ(pet.MaxHp, 115) << "level 2's row";
  EXPECT_EQ(pet.AtkCoolTime, 0.5f) << "an upgraded cool time is kept";
  EXPECT_TRUE(Entry(pet).StatUp->activeSelf());
  EXPECT_FALSE(Entry(pet).LevelUp->activeSelf());
  EXPECT_EQ(Entry(pet).LvLabel->text(), "Lv.2");
}

}  // namespace
