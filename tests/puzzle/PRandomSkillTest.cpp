// The side battle beside the board, in a level scene with its ground, played frame by frame through
// the real play manager: the charge from removed pets of the skill's colour, the strike at each
// settle, and the one reward that turns a plain pet of the colour into a rocket or a bomb.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "LevelEndFixture.h"
#include "platform/GameRandom.h"
#include "platform/RandomSource.h"
#include "puzzle/PRandomSkillManager.h"

namespace {

using E_MAP = PMapData::E_TYPE;

// The swap of (0,2) and (1,2) lines up three pets of colour 1; the rows below hold three more.
constexpr std::string_view kOnes =
    "3 4 5 3 4\n"
    "4 5 3 4 5\n"
    "1 2 1 1 5\n"
    "5 3 4 5 3\n"
    "4 5 3 4 5\n"
    "1 2 1 3 4\n"
    "3 2 4 5 3";
// The same line, and no other pet of colour 1 on the board.
constexpr std::string_view kOnlyOnes =
    "3 4 5 3 4\n"
    "4 5 3 4 5\n"
    "1 2 1 1 5\n"
    "5 3 4 5 3\n"
    "4 5 3 4 5\n"
    "2 5 2 3 4\n"
    "3 2 4 5 3";

class PRandomSkillTest : public LevelEndFixture {
 protected:
  void SetUp() override {
    LevelEndFixture::SetUp();
    engine().scenes().Register("Level", [](platform::World& w) {
      PBoardScene::Build(w);
      platform::GameObject& uiRoot = *w.Find("/UI Root (2D)");
      BuildLevelHud(uiRoot);
      BuildLevelGround(uiRoot, "Ground");
      w.Create("ScenePlay").AddComponent<PLevelHudLink>();
    });
    engine().scenes().LoadScene("Level");
    engine().scenes().ApplyPendingLoad();
  }

  PRandomSkillManager& skill() { return PRandomSkillManager::Inst(); }

  // A level of one pet colour, so that the skill's colour is 1, with the zombie's health.
  void StartWith(std::string_view grid, int nHP) {
    PBoardFixture::Options options;
    options.makers = "000000000";
    options.petCount = 1;
    PMapData map = PBoardFixture::Build(grid, options);
    map.header.missionType[2] = EMission::PET6;
    map.header.missionCnt[2] = 99;
    map.rndSkillZombieHP = nHP;
    map.limit = 20;
    StartStage(map, 30);
  }
  std::vector<PBlockItem*> Specials() {
    std::vector<PBlockItem*> found;
    board().ForEachSlot([&](PBlockSlot& slot) {
      if (slot.item() != nullptr && slot.item()->type == PBlockItem::E_TYPE::Special) {
        found.push_back(slot.item());
      }
    });
    return found;
  }
  // Strikes with a charge of n and runs until the strike has landed; the damage dealt.
  int Strike(int n) {
    for (int i = 0; i < n; ++i) {
      skill().AddMatched(skill().petId);
    }
    const int before = skill().zombieHP.value();
    skill().OnMatched();
    EXPECT_TRUE(skill().wait);
    StepUntil([this] { return !skill().wait; }, 120);
    EXPECT_EQ(skill().zombieHP.value(), std::max(0, before - skill().damage.value()));
    return skill().damage.value();
  }
};

TEST_F(PRandomSkillTest, TheChargeCountsRemovedPetsOfTheSkillsColourOnly) {
  StartWith(kOnes, 50);
  ASSERT_EQ(skill().petId, 1);
  struct Case {
    int value;
    int charge;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{0, 1}, Case{6, 1}, Case{1, 2}}) {
    skill().AddMatched(c.value);
    EXPECT_EQ(skill().comboCount.value(), c.charge) << "after a block of colour " << c.value;
  }
  // A swap that removes three pets of colour 1 charges 3 and strikes at the settle.
  skill().comboCount.value(0);
  Swap(0, 2, 1, 2);
  EXPECT_EQ(skill().comboCount.value(), 0) << "spent by the strike";
  EXPECT_GE(skill().zombieHP.value(), 50 - 6);
  EXPECT_LE(skill().zombieHP.value(), 50 - 4);
}

TEST_F(PRandomSkillTest, AStrikeDealsOneToThreeMoreThanItsCharge) {
  std::set<int> dealt;
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    platform::GameRandom().Seed(seed);
    StartWith(kOnes, 100);
    const int damage = Strike(4);
    EXPECT_GE(damage, 5);
    EXPECT_LE(damage, 7);
    dealt.insert(damage);
  }
  EXPECT_EQ(dealt, (std::set<int>{5, 6, 7}));
}

TEST_F(PRandomSkillTest, ASettleAfterNoPetOfTheColourGivesNoStrike) {
  StartWith(kOnes, 20);
  skill().AddMatched(3);
  skill().OnMatched();
  EXPECT_FALSE(skill().wait);
  EXPECT_EQ(skill().zombieHP.value(), 20);
}

TEST_F(PRandomSkillTest, TheKillingStrikeTurnsOnePlainPetOfTheColourIntoARocketOrABombOnce) {
  StartWith(kOnes, 3);
  ASSERT_TRUE(Specials().empty());
  // The swap's three pets of colour 1 kill the zombie; the level waits for the reward.
  bool waitedForTheReward = false;
  onFrame = [&] {
    waitedForTheReward = waitedForTheReward || (skill().isRewarding && !play().waitingForInput());
  };
  Swap(0, 2, 1, 2);
  EXPECT_TRUE(waitedForTheReward);
  EXPECT_EQ(skill().zombieHP.value(), 0);
  const std::vector<PBlockItem*> specials = Specials();
  ASSERT_EQ(specials.size(), 1u);
  EXPECT_EQ(specials[0]->value, 1) << "it keeps the skill's colour";
  const E_MAP eType = specials[0]->mapType();
  EXPECT_TRUE(eType == E_MAP::Special_Horz || eType == E_MAP::Special_Vert ||
              eType == E_MAP::Special_Bomb);
  EXPECT_FALSE(skill().isRewarding);
  // A dead zombie takes no more strikes and gives no second reward.
  skill().AddMatched(1);
  skill().OnMatched();
  EXPECT_FALSE(skill().wait);
  EXPECT_FALSE(skill().isRewarding);
}

TEST_F(PRandomSkillTest, TheRewardsTurnsEachKindAboutAThirdOfTheTime) {
  std::set<E_MAP> kinds;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    platform::GameRandom().Seed(seed);
    StartWith(kOnes, 1);
    Strike(1);
    StepUntil([this] { return !skill().isRewarding && !board().IsSlotWait(); }, 240);
    const std::vector<PBlockItem*> specials = Specials();
    ASSERT_EQ(specials.size(), 1u) << "seed " << seed;
    kinds.insert(specials[0]->mapType());
  }
  EXPECT_EQ(kinds,
            (std::set<E_MAP>{E_MAP::Special_Horz, E_MAP::Special_Vert, E_MAP::Special_Bomb}));
}

TEST_F(PRandomSkillTest, WithNoPlainPetOfTheColourLeftTheRewardConvertsNothingAndPlayGoesOn) {
  StartWith(kOnlyOnes, 3);
  Swap(0, 2, 1, 2);
  EXPECT_EQ(skill().zombieHP.value(), 0);
  EXPECT_TRUE(Specials().empty());
  EXPECT_TRUE(play().waitingForInput());
  EXPECT_FALSE(board().IsSlotWait());
}

TEST_F(PRandomSkillTest, AZombieWithoutHealthMeansNoBattle) {
  StartWith(kOnes, 0);
  EXPECT_EQ(
      world().Find("UI Root (2D)/Ground/Random Skill/Location (RandomSkill Zombie)")->childCount(),
      0u);
  skill().AddMatched(1);
  skill().AddMatched(1);
  skill().OnMatched();
  EXPECT_FALSE(skill().wait);
  Swap(0, 2, 1, 2);
  EXPECT_TRUE(play().waitingForInput());
  EXPECT_TRUE(Specials().empty());
}

TEST_F(PRandomSkillTest, ARestartInPlaceStartsANewBattleAtFullHealth) {
  StartWith(kOnes, 30);
  Strike(2);
  ASSERT_LT(skill().zombieHP.value(), 30);
  play().Reset();
  RunUntilIdle();
  EXPECT_EQ(skill().zombieHP.value(), 30);
  EXPECT_EQ(skill().comboCount.value(), 0);
  EXPECT_EQ(
      world().Find("UI Root (2D)/Ground/Random Skill/Location (RandomSkill Zombie)")->childCount(),
      1u);
}

}  // namespace
