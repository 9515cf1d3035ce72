// The boosters of a level: the bar's slots with their counts, the pick guide, the pack offer for
// berries, and what each booster does to the board, what it scores and what it costs, played frame
// by frame through the real play manager, inventory and profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelEndFixture.h"
#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "data/PUserManager.h"
#include "framework/GText.h"
#include "puzzle/PHudItemSlots.h"
#include "puzzle/PUIItemSlot.h"
#include "puzzle/PUIPopupBoosterChoice.h"
#include "puzzle/PUIPopupBossterPurchase.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"

namespace {

using E_ITEM = PItemManager::E_TYPE;
using E_STATE = PPlayManager::E_STATE;

// No line anywhere; the top row holds the pets of colour 6, with nothing above them to fall, so
// that a booster that takes cells of the top row and of a column starts no cascade. The swap of
// (0,3) and (1,3) stays a hint.
constexpr std::string_view kTopRow =
    "6 2 6 1 6 2 6\n"
    "3 4 5 3 4 5 3\n"
    "4 5 3 4 5 3 4\n"
    "1 2 1 1 5 4 5\n"
    "5 3 4 5 3 5 3\n"
    "4 5 3 4 5 3 4\n"
    "1 2 1 3 4 1 2";

class PBoosterTest : public LevelEndFixture {
 protected:
  static constexpr int kStage = 30;

  void StartWith(std::array<E_ITEM, 3> boosters, std::string_view grid = kTopRow) {
    PMapData map = Level(grid);
    map.extSetting.booster = {boosters[0], boosters[1], boosters[2]};
    map.limit = 20;
    StartStage(map, kStage);
  }
  PUIItemSlot& Slot(int n) { return *ui().hudItemSlots()->uiItemSlot[n]; }
  void TapSlot(int n) {
    Click(*world().Find("UI Root (2D)"),
          "Panel (HUD)/Anchor (Bottom)/Item/Slot-" + std::to_string(n));
  }
  // A tap on the block of the cell, as a finger's.
  void Pick(int x, int y) {
    PBlockItem* block = Block(x, y);
    ASSERT_NE(block, nullptr);
    const platform::Vec2 point =
        block->gameObject().GetComponent<platform::HitArea>()->SceneCenter();
    platform::Input& input = engine().input();
    input.Queue({platform::Input::TouchKind::Press, point, {}});
    input.Queue({platform::Input::TouchKind::Release, point, {}});
    input.Queue({platform::Input::TouchKind::Click, point, {}});
    Step();
  }
  PUIPopupBoosterChoice* choice() { return ui().uiPopupBoosterChoice(); }
  PUIPopupBossterPurchase* purchase() { return ui().uiPopupBossterPurchase(); }
  int Blocks() {
    int count = 0;
    board().ForEachSlot([&](PBlockSlot& slot) { count += slot.item() != nullptr ? 1 : 0; });
    return count;
  }
  bool Holds(int x, int y) { return Block(x, y) != nullptr; }
  static int Amount(E_ITEM eType) { return PItemManager::Inst().GetAmount(eType); }
  static const PBooster& Row(E_ITEM eType) { return *PCsvManager::Inst().csvBooster().Get(eType); }
};

// --- The boosters that act on one picked block ---

struct PickCase {
  const char* name;
  E_ITEM eType;
  int x, y;
  int removed;                            // blocks the board loses
  int score;                              // what the booster scores
  std::vector<std::pair<int, int>> gone;  // cells of the top row it empties (nothing falls in)
};

class PBoosterPickTest : public PBoosterTest, public testing::WithParamInterface<PickCase> {};

TEST_P(PBoosterPickTest, ThePickedBoosterActsOnItsCellScoresAndCostsOneBoosterAndNoMove) {
  const PickCase& c = GetParam();
  PItemManager::Inst().Set(c.eType, 2);
  StartWith({c.eType, E_ITEM::ChangePos, E_ITEM::MoveInc});
  const int blocks = Blocks();
  const int moves = play().moveLimit();
  EXPECT_EQ(Slot(0).uiLabelAmount->text(), "2");
  TapSlot(0);
  ASSERT_TRUE(Shown(choice()));
  EXPECT_EQ(Amount(c.eType), 2) << "opening the guide spends nothing";
  Pick(c.x, c.y);
  EXPECT_EQ(Amount(c.eType), 1) << "spent at the pick";
  EXPECT_EQ(Slot(0).uiLabelAmount->text(), "1");
  RunUntilIdle();
  EXPECT_FALSE(Shown(choice()));
  EXPECT_EQ(Blocks(), blocks - c.removed);
  for (const auto& [x, y] : c.gone) {
    EXPECT_FALSE(Holds(x, y)) << x << "," << y;
  }
  EXPECT_EQ(play().score(), c.score);
  EXPECT_EQ(play().moveLimit(), moves) << "a booster spends no move";
  EXPECT_EQ(Amount(c.eType), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPickedBooster, PBoosterPickTest,
    testing::Values(
        // The helicopter lifts the block away: no blast, no points.
        PickCase{"PetDelete", E_ITEM::PetDelete, 6, 0, 1, 0, {{6, 0}}},
        // A row and then a column: 7 + 6 cells, each blast scoring its cells.
        PickCase{"Cross", E_ITEM::Cross, 6, 0, 13, 1300, {{0, 0}, {3, 0}, {6, 0}}},
        // The three by three around the cell, cut by the board's edges.
        PickCase{"Bomb", E_ITEM::Bomb, 6, 0, 4, 400, {{5, 0}, {6, 0}}},
        // The pet becomes a unicorn that sweeps the other three pets of its colour, then goes.
        PickCase{"Unicorn", E_ITEM::Unicorn, 6, 0, 4, 300, {{0, 0}, {2, 0}, {4, 0}, {6, 0}}}),
    [](const testing::TestParamInfo<PickCase>& info) { return info.param.name; });

TEST_F(PBoosterTest, APositionChangeExchangesTwoBlocksAtAnyDistanceAndScoresNothingOnItsOwn) {
  PItemManager::Inst().Set(E_ITEM::ChangePos, 1);
  StartWith({E_ITEM::PetDelete, E_ITEM::ChangePos, E_ITEM::MoveInc});
  const int far = Colour(0, 6);
  const int near = Colour(6, 0);
  TapSlot(1);
  EXPECT_EQ(choice()->uiLabelDesc->key(), "BC_twopet");
  Pick(0, 6);
  EXPECT_TRUE(board().FindSlot(0, 6)->fxWarp()) << "the first pick stays highlighted";
  EXPECT_EQ(Amount(E_ITEM::ChangePos), 1) << "one pick spends nothing";
  Pick(6, 0);
  EXPECT_EQ(Amount(E_ITEM::ChangePos), 0);
  RunUntilIdle();
  EXPECT_EQ(Colour(0, 6), near);
  EXPECT_EQ(Colour(6, 0), far);
  EXPECT_FALSE(board().FindSlot(0, 6)->fxWarp());
  EXPECT_FALSE(board().FindSlot(6, 0)->fxWarp());
  EXPECT_EQ(play().score(), 0);
  EXPECT_EQ(play().moveLimit(), 20);
}

TEST_F(PBoosterTest, APositionChangeThatLinesUpFourScoresTheLineAndCountsAsTheFirstCombo) {
  PItemManager::Inst().Set(E_ITEM::ChangePos, 1);
  StartWith({E_ITEM::PetDelete, E_ITEM::ChangePos, E_ITEM::MoveInc});
  // The 2 of (1,3) goes to the far corner and the 1 of (6,6) comes in: 1 1 1 1 in row 3.
  TapSlot(1);
  Pick(1, 3);
  Pick(5, 6);
  int highest = 0;
  onFrame = [&] { highest = std::max(highest, play().combo()); };
  RunUntilIdle();
  // A swap's own line leaves the combo at 0; after a booster the line is the first of a cascade.
  EXPECT_EQ(highest, 1);
  EXPECT_EQ(play().score(), PPlayManager::GroupScore(4, PBlockItem::E_SPECIAL::Horz, 0));
}

// --- A pick that is not made ---

TEST_F(PBoosterTest, ClosingTheGuideByItsSlotOrTheBackKeySpendsNothingAndDropsTheHighlight) {
  PItemManager::Inst().Set(E_ITEM::ChangePos, 3);
  StartWith({E_ITEM::PetDelete, E_ITEM::ChangePos, E_ITEM::MoveInc});
  const int blocks = Blocks();
  TapSlot(1);
  Pick(2, 2);
  ASSERT_TRUE(board().FindSlot(2, 2)->fxWarp());
  TapSlot(1);
  EXPECT_FALSE(board().FindSlot(2, 2)->fxWarp());
  StepUntil([this] { return !Shown(choice()); }, 60);
  EXPECT_FALSE(Shown(choice())) << "hidden when its hide animation ends";
  TapSlot(1);
  ASSERT_TRUE(Shown(choice()));
  Back();
  StepUntil([this] { return !Shown(choice()); }, 60);
  EXPECT_FALSE(Shown(choice()));
  EXPECT_EQ(Amount(E_ITEM::ChangePos), 3);
  EXPECT_EQ(Blocks(), blocks);
  EXPECT_TRUE(play().waitingForInput());
  // The board takes swaps again.
  Swap(0, 3, 1, 3);
  EXPECT_GT(play().score(), 0);
}

TEST_F(PBoosterTest, WhileTheGuideIsShownADragOnTheBoardSwapsNothing) {
  PItemManager::Inst().Set(E_ITEM::PetDelete, 1);
  StartWith({E_ITEM::PetDelete, E_ITEM::ChangePos, E_ITEM::MoveInc});
  TapSlot(0);
  const int left = Colour(0, 3);
  Drag(0, 3, 1, 3);
  Step(30);
  EXPECT_EQ(Colour(0, 3), left);
  EXPECT_EQ(play().moveLimit(), 20);
  EXPECT_EQ(Amount(E_ITEM::PetDelete), 1);
}

TEST_F(PBoosterTest, NoSlotOpensAndNoPickActsWhileTheBoardMovesOrShuffles) {
  PItemManager::Inst().Set(E_ITEM::PetDelete, 1);
  StartWith({E_ITEM::PetDelete, E_ITEM::ChangePos, E_ITEM::MoveInc});
  // Moving: the swap's cascade runs.
  Drag(0, 3, 1, 3);
  Step(3);
  ASSERT_FALSE(play().waitingForInput());
  TapSlot(0);
  EXPECT_FALSE(Shown(choice()));
  RunUntilIdle();
  // A pick that arrives while the level is not waiting for input is refused and spends nothing.
  TapSlot(0);
  ASSERT_TRUE(Shown(choice()));
  // The level leaves its wait for input (as an outside writer makes it check the board).
  play().WriteState(E_STATE::BlockCheck, play().runID());
  Pick(6, 0);
  EXPECT_EQ(Amount(E_ITEM::PetDelete), 1);
  RunUntilIdle();
  EXPECT_TRUE(Holds(6, 0));
}

TEST_F(PBoosterTest, DuringTheShuffleTheBarTakesNoTap) {
  PItemManager::Inst().Set(E_ITEM::PetDelete, 1);
  // Three colours along the diagonals: no swap makes a line, so the level shuffles.
  PMapData map = Level(
      "1 2 3 1\n"
      "2 3 1 2\n"
      "3 1 2 3\n"
      "1 2 3 1");
  map.extSetting.booster = {E_ITEM::PetDelete, E_ITEM::Total, E_ITEM::Total};
  progress().playStageIndex(kStage - 1);
  progress().nowStageIndex(kStage - 1);
  Build(map);
  world().FindComponent<PLevelHudLink>()->Connect();
  play().Init();
  ASSERT_TRUE(StepUntil([this] {
    const platform::GameObject* notice = ui().popupNoMoreMatch();
    return notice != nullptr && notice->activeSelf();
  }));
  TapSlot(0);
  EXPECT_FALSE(Shown(choice()));
  EXPECT_EQ(Amount(E_ITEM::PetDelete), 1);
}

// --- The move booster ---

TEST_F(PBoosterTest, TheMoveBoosterAddsFiveMovesOneAtATimeAfterItsBottleAndStaysIdle) {
  PItemManager::Inst().Set(E_ITEM::MoveInc, 1);
  StartWith({E_ITEM::PetDelete, E_ITEM::ChangePos, E_ITEM::MoveInc});
  TapSlot(2);
  EXPECT_EQ(Amount(E_ITEM::MoveInc), 0) << "spent at the tap";
  EXPECT_FALSE(Shown(choice()));
  std::vector<int> seen = {play().moveLimit()};
  ASSERT_TRUE(StepUntil([&] {
    if (play().moveLimit() != seen.back()) {
      seen.push_back(play().moveLimit());
    }
    EXPECT_EQ(play().state(), E_STATE::Idle);
    return play().moveLimit() == 25 && play().IsInputAccepted();
  }));
  EXPECT_EQ(seen, (std::vector<int>{20, 21, 22, 23, 24, 25}));
  // With none left the slot shows its buy sign.
  EXPECT_FALSE(Slot(2).goAmount->activeSelf());
  EXPECT_TRUE(Slot(2).goBuy->activeSelf());
}

TEST_F(PBoosterTest, WhileTheMovesPourInASwapIsNotTaken) {
  PItemManager::Inst().Set(E_ITEM::MoveInc, 1);
  StartWith({E_ITEM::PetDelete, E_ITEM::ChangePos, E_ITEM::MoveInc});
  TapSlot(2);
  ASSERT_TRUE(StepUntil([this] { return play().moveLimit() == 21; }));
  const int left = Colour(0, 3);
  Drag(0, 3, 1, 3);
  Step(2);
  EXPECT_EQ(Colour(0, 3), left);
  StepUntil([this] { return play().IsInputAccepted(); });
  EXPECT_EQ(play().moveLimit(), 25);
}

// --- Slots and purchases ---

TEST_F(PBoosterTest, SlotsShowTheLevelsBoostersAndALockedSlotTakesNoTap) {
  PItemManager::Inst().Set(E_ITEM::Bomb, 4);
  StartWith({E_ITEM::Bomb, E_ITEM::Total, E_ITEM::Unicorn});
  EXPECT_EQ(Slot(0).type(), E_ITEM::Bomb);
  EXPECT_TRUE(Slot(0).goAmount->activeSelf());
  EXPECT_EQ(Slot(0).uiLabelAmount->text(), "4");
  ASSERT_TRUE(Slot(0).m_goIcon);
  EXPECT_EQ(Slot(0).m_goIcon->name(), "Booster-4(Clone)");
  EXPECT_EQ(Slot(1).type(), E_ITEM::Total);
  EXPECT_TRUE(Slot(1).goLock->activeSelf());
  EXPECT_FALSE(Slot(1).colliderButton->enabled());
  EXPECT_TRUE(Slot(2).goBuy->activeSelf()) << "none of it: the buy sign";
  Slot(1).OnClickItem();
  Step();
  EXPECT_FALSE(Shown(choice()));
  EXPECT_FALSE(Shown(purchase()));
}

TEST_F(PBoosterTest, BuyingAPackTakesItsPriceAndAddsItsBoosters) {
  PItemManager::Inst().Set(E_ITEM::Unicorn, 0);
  const PBooster& row = Row(E_ITEM::Unicorn);
  PUserManager::Inst().Berry(row.price.value() + 5);
  StartWith({E_ITEM::PetDelete, E_ITEM::Bomb, E_ITEM::Unicorn});
  TapSlot(2);
  ASSERT_TRUE(Shown(purchase()));
  EXPECT_FALSE(Shown(choice()));
  EXPECT_EQ(purchase()->uiLabelQty->text(), "x" + std::to_string(row.count.value()));
  EXPECT_EQ(purchase()->uiLabelPrice->text(), std::to_string(row.price.value()));
  EXPECT_EQ(purchase()->uiLabelDesc->text(), row.descEn.value());
  Click(purchase()->gameObject(), "Button (Buy)");
  EXPECT_FALSE(Shown(purchase()));
  EXPECT_EQ(PUserManager::Inst().Berry(), 5);
  EXPECT_EQ(Amount(E_ITEM::Unicorn), row.count.value());
  EXPECT_EQ(Slot(2).uiLabelAmount->text(), std::to_string(row.count.value()));
  EXPECT_TRUE(Slot(2).goAmount->activeSelf());
}

TEST_F(PBoosterTest, APurchaseWithoutEnoughBerriesBuysNothingAndShowsTheShortfall) {
  PItemManager::Inst().Set(E_ITEM::Cross, 0);
  const PBooster& row = Row(E_ITEM::Cross);
  PUserManager::Inst().Berry(row.price.value() - 1);
  StartWith({E_ITEM::PetDelete, E_ITEM::Cross, E_ITEM::MoveInc});
  TapSlot(1);
  ASSERT_TRUE(Shown(purchase()));
  Click(purchase()->gameObject(), "Button (Buy)");
  EXPECT_FALSE(Shown(purchase()));
  PUIPopupNotEnoughBerryForShop* notice = ui().uiPopupNotEnoughBerryForShop();
  ASSERT_TRUE(Shown(notice));
  EXPECT_EQ(notice->lbNeedBerry->text(), GText::LocalText("BerryShop_notenough", {"1"}));
  EXPECT_EQ(PUserManager::Inst().Berry(), row.price.value() - 1);
  EXPECT_EQ(Amount(E_ITEM::Cross), 0);
  EXPECT_TRUE(Slot(1).goBuy->activeSelf());
}

TEST_F(PBoosterTest, ARestartInPlaceShowsTheSlotsAgain) {
  PItemManager::Inst().Set(E_ITEM::Bomb, 2);
  StartWith({E_ITEM::Bomb, E_ITEM::ChangePos, E_ITEM::MoveInc});
  PItemManager::Inst().Set(E_ITEM::Bomb, 7);
  play().Reset();
  RunUntilIdle();
  EXPECT_EQ(Slot(0).uiLabelAmount->text(), "7");
  ASSERT_TRUE(Slot(0).m_goIcon);
}

}  // namespace
