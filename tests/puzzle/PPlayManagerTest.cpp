/*
 * Plays small levels frame by frame and checks what comes of it: score, moves, missions, combos,
 * sounds, hints, shuffles, popups and the gift. A level is drawn as text and brought to its first
 * wait for input. A swap then sets off matches, removals and falls, and most results are read once
 * the play has settled. Tests that must catch a state on the way run single frames until it
 * appears, within a limit on frames or time. The scene fixtures add the HUD and popups and watch
 * them through a hook that notes changes over the whole test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "LevelEndFixture.h"
#include "data/PConfig.h"
#include "puzzle/PHudMission.h"
#include "puzzle/PUIPopupBonus.h"
#include "puzzle/PUIPopupInGameRewards.h"
#include "puzzle/PUIPopupLevelFail.h"
#include "puzzle/PUIPopupMission.h"
#include "puzzle/PUIPopupOutOfMoves.h"

namespace {

using E = PMapData::E_TYPE;
using E_STATE = PPlayManager::E_STATE;
using E_SPECIAL = PBlockItem::E_SPECIAL;

// A swap of (2,2) and (2,3) lines up colour 1 in row 2; the fall then lines up colour 2 there.
constexpr std::string_view kCascade =
    "4 5 3 4 5\n"
    "3 2 2 4 3\n"
    "2 1 5 1 4\n"
    "5 3 1 5 3\n"
    "4 4 3 3 5\n"
    "1 2 1 3 4\n"
    "3 1 4 5 3";

class PPlayManagerTest : public LevelFixture {};

TEST(PPlayManagerScore, AGroupScoresItsCellsItsSpecialAndTheSinglePrecisionComboPart) {
  struct Case {
    int n;
    E_SPECIAL special;
    int combo;
    int points;
  };
  // Each cell brings 100 points. On top of that Horz adds 30, XCross 50 and Unicorn 80, while Bomb
  // adds nothing. Each combo step adds a tenth of the points for the cells: 5 cells at combo 2
  // give 500 + 80 + 100 = 680. For 4 cells at combo 3 that part would be 120 in exact arithmetic,
  // and the expected 521 includes the one point more that single precision brings.
  const Case cases[] = {
      {3, E_SPECIAL::Normal, 0, 300},  {4, E_SPECIAL::Total, 1, 440},
      {4, E_SPECIAL::Total, 3, 521},   {4, E_SPECIAL::Horz, 0, 430},
      {5, E_SPECIAL::Unicorn, 0, 580}, {5, E_SPECIAL::Unicorn, 2, 680},
      {5, E_SPECIAL::Bomb, 0, 500},    {5, E_SPECIAL::XCross, 0, 550},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PPlayManager::GroupScore(c.n, c.special, c.combo), c.points)
        << c.n << " cells, special " << static_cast<int>(c.special) << ", combo " << c.combo;
  }
}

TEST_F(PPlayManagerTest, AThreeMatchScoresThreeHundredSpendsAMoveAndReturnsToIdle) {
  Start(Level(kThree));
  ASSERT_EQ(play().state(), E_STATE::Idle);
  EXPECT_EQ(play().moveLimit(), 20);
  EXPECT_EQ(Swap(0, 2, 1, 2), 0) << "a swap that simply matches is no combo";
  EXPECT_EQ(play().score(), 300);
  EXPECT_EQ(play().moveLimit(), 19);
  EXPECT_EQ(play().state(), E_STATE::Idle);
  EXPECT_EQ(Colour(0, 2), 2);
}

TEST_F(PPlayManagerTest, ASwapThatMatchesNothingSwapsBackAndSpendsNoMove) {
  Start(Level(kThree));
  // The blocks themselves are compared and not their colours, so a pair of new blocks in the same
  // colours would not pass.
  PBlockItem* left = Block(0, 0);
  PBlockItem* right = Block(1, 0);
  Swap(0, 0, 1, 0);
  EXPECT_EQ(Block(0, 0), left);
  EXPECT_EQ(Block(1, 0), right);
  // The position is relative to the parent, so zero means that the motion back ended exactly in
  // the cell.
  EXPECT_EQ(left->transform().localPosition(), (platform::Vec3{}));
  EXPECT_EQ(play().moveLimit(), 20);
  EXPECT_EQ(play().score(), 0);
  EXPECT_EQ(play().state(), E_STATE::Idle);
}

// Five colours in diagonal stripes, so that no swap of the centre lines up three; the bottom row
// keeps a hint. The board is six cells square: its last column is holes.
constexpr std::string_view kStripes =
    "1 2 3 4 5\n"
    "3 4 5 1 2\n"
    "5 1 2 3 4\n"
    "2 3 4 5 1\n"
    "4 5 1 2 3\n"
    "3 3 4 3 1";

TEST_F(PPlayManagerTest, ADragSwapsWithTheNeighbourInItsMainDirectionAndTiesGoSideways) {
  struct Case {
    platform::Vec2 delta;  // the drag's vertical part points up
    int x;                 // the neighbour of (2,2) that takes its place
    int y;
  };
  // The drag's vertical part points up while rows count downwards, so {10, 60} goes to row 1 and
  // {10, -60} to row 3. Equal parts go sideways, as {50, 50} shows. A sideways drag goes right
  // just when its x is above zero, so {0, 0} goes left. There is no least distance: {0, -1}
  // already swaps downwards.
  const Case cases[] = {
      {{70, 0}, 3, 2},   {{-70, 0}, 1, 2},  {{0, 0}, 1, 2},    {{50, 50}, 3, 2},
      {{50, -50}, 3, 2}, {{-50, 50}, 1, 2}, {{10, 60}, 2, 1},  {{-10, 60}, 2, 1},
      {{10, -60}, 2, 3}, {{0, -1}, 2, 3},   {{-30, 29}, 1, 2}, {{29, -30}, 2, 3},
  };
  Start(Level(kStripes));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delta.x << ", " << c.delta.y);
    // The cases share one level, so each needs the swap of the case before to have gone back
    // completely.
    ASSERT_TRUE(play().waitingForInput());
    PBlockItem& centre = *Block(2, 2);
    PBlockItem* neighbour = Block(c.x, c.y);
    play().OnPressItem(centre, true);
    play().OnDragItem(centre, c.delta);
    // Stops at the first frame in which the centre block has left its cell, before the swap is
    // undone; waiting for idle right away would miss the exchange.
    for (int frame = 0; frame < 10 && Block(2, 2) == &centre; ++frame) {
      Frames(1);
    }
    EXPECT_EQ(Block(2, 2), neighbour);
    RunUntilIdle();
    EXPECT_EQ(Block(2, 2), &centre) << "no line: the swap went back";
  }
}

TEST_F(PPlayManagerTest, ADragTowardsAHoleOrOutsideTheBoardStartsNoSwap) {
  struct Case {
    int x;
    int y;
    int dx;  // towards the next cell in this direction
    int dy;
    const char* target;
  };
  const Case cases[] = {{0, 0, -1, 0, "outside on the left"},
                        {2, 0, 0, -1, "outside above"},
                        {3, 5, 0, 1, "outside below"},
                        {4, 1, 1, 0, "a hole"}};
  Start(Level(kStripes));
  ASSERT_EQ(board().FindSlot(5, 1), nullptr) << "the last column is holes";
  ListenToSounds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    PBlockItem* block = Block(c.x, c.y);
    Drag(c.x, c.y, c.x + c.dx, c.y + c.dy);
    for (int frame = 0; frame < 3; ++frame) {
      Frame();
    }
    EXPECT_TRUE(play().waitingForInput());
    EXPECT_EQ(Block(c.x, c.y), block);
    // The block being in its cell is not proof enough, since a swap that matches nothing also goes
    // back. The missing swap sound shows that none was begun. The sounds are collected over all
    // cases and not cleared in between.
    EXPECT_TRUE(std::ranges::none_of(heard, [](const Heard& sound) {
      return sound.path == "Sounds/PetMatch (Swap)";
    })) << "no swap began";
  }
}

TEST_F(PPlayManagerTest, ACascadeRaisesTheComboAndScoresEachGroupAtEveryCheckedCellOfIt) {
  Start(Level(kCascade));
  // The swap's own group leaves the combo at 0 and the group formed by the fall raises it to 1.
  // The total below contains no combo part, with which a group of three at combo 1 would bring 330
  // and not 300.
  EXPECT_EQ(Swap(2, 2, 2, 3), 1);
  // 300 for the swap's group; the fallen group is found from each of its three checked cells
  // (two refilled, one that took a near hit): 3 x 300.
  EXPECT_EQ(play().score(), 1200);
  EXPECT_EQ(play().moveLimit(), 19);
  EXPECT_EQ(play().combo(), 0) << "back to 0 in Idle";
}

// No swap comes before this match, so it already counts as combo 1, unlike the first match of a
// swap. The level is built and started by hand here so that the combo of the opening run can be
// read.
TEST_F(PPlayManagerTest, ALevelStartingWithAMatchResolvesItBeforeTheFirstIdleAsACombo) {
  PMapData map = Level("1 1 1 4\n2 3 4 5\n3 4 5 2\n1 2 1 1");
  Build(map);
  play().Init();
  EXPECT_EQ(RunUntilIdle(), 1);
  EXPECT_EQ(play().score(), 900) << "each of the three checked cells finds the group";
  EXPECT_EQ(play().moveLimit(), 20) << "no move was made";
}

TEST_F(PPlayManagerTest, CompletingTheMissionsWinsWithoutSpendingTheMove) {
  PMapData map = Level(kThree);
  map.header.missionType[0] = EMission::PET1;
  map.header.missionCnt[0] = 3;
  map.header.missionType[2] = EMission::NONE;
  map.limit = 1;
  Start(map);
  EXPECT_EQ(play().missionCount(0), 3);
  Drag(0, 2, 1, 2);
  // Stops as soon as Success is reached. Running on to the end would enter the bonus phase, and
  // the move that is left could no longer be checked.
  for (int frame = 0; frame < kFrameBudget && play().state() != E_STATE::Success; ++frame) {
    Frames(1);
  }
  EXPECT_EQ(play().missionCount(0), 0);
  EXPECT_EQ(play().state(), E_STATE::Success);
  // An ordinary match takes one move from the limit. The match that completes the missions does
  // not, so the limit of 1 is still there.
  EXPECT_EQ(play().moveLimit(), 1) << "the move left goes to the bonus phase";
  RunUntilIdle();
  EXPECT_TRUE(play().success());
  EXPECT_TRUE(play().IsLevelOver());
}

TEST_F(PPlayManagerTest, TheLastMoveOfAnEarlyStageWithoutTheMissionsGivesFreeMoves) {
  PMapData map = Level(kThree);
  map.header.missionType[0] = EMission::PET4;
  map.header.missionCnt[0] = 5;
  map.limit = 1;
  Start(map);
  // Uses up the single move while the mission still wants pets, which would normally end the
  // level.
  Swap(0, 2, 1, 2);
  EXPECT_FALSE(play().success());
  // Without a progress store the stage counts as an early one: free moves, and play goes on.
  EXPECT_EQ(play().moveLimit(), 5);
  EXPECT_TRUE(play().waitingForInput());
}

TEST_F(PPlayManagerTest, ANearHitBreaksIceAndCountsTheIceMission) {
  PMapData map = Level(
      "3 4 5 3 4\n"
      "4 5 i 4 5\n"
      "1 2 1 1 5\n"
      "5 3 4 5 3\n"
      "4 5 3 4 5\n"
      "1 2 1 3 4\n"
      "3 1 4 5 3");
  map.header.missionType[1] = EMission::ICE;
  map.header.missionCnt[1] = 2;
  Start(map);
  // The swap turns row 2 into 2 1 1 1 5, so the line covers x 1 to 3 and the ice at (2, 1) lies
  // right above its middle. One near hit takes the ice mission from 2 to 1.
  Swap(0, 2, 1, 2);
  EXPECT_EQ(play().missionCount(1), 1);
  // The cells below the ice were emptied, so a block that survived could have fallen; the column
  // is searched down to the row of the line.
  for (int y = 0; y < 3; ++y) {
    const PBlockItem* block = Block(2, y);
    EXPECT_TRUE(block == nullptr || !block->isIce()) << "row " << y;
  }
}

TEST_F(PPlayManagerTest, ANearHitTakesTheFirstStepOfATwoStepBoxAndTheNextOneBreaksIt) {
  PMapData map = Level(
      "3 4 5 3 4\n"
      "4 X 3 4 5\n"
      "1 2 1 1 5\n"
      "5 3 4 5 3\n"
      "4 5 3 4 5\n"
      "1 2 1 3 4\n"
      "3 1 4 5 3");
  map.header.missionType[0] = EMission::BOX2;
  map.header.missionCnt[0] = 1;
  Start(map);
  Swap(0, 2, 1, 2);
  // The box has to be in its own cell still, although the cell right below it was cleared by the
  // line.
  ASSERT_NE(Block(1, 1), nullptr);
  EXPECT_TRUE(Block(1, 1)->isBox());
  EXPECT_EQ(Block(1, 1)->hp(), 0) << "the first step is gone";
  EXPECT_EQ(play().missionCount(0), 1);
  // Gives the second near hit directly, without playing another match. No frame runs afterwards,
  // so the emptied cell is seen before anything can fall into it.
  board().FindSlot(1, 1)->DeleteItem(0, false, true);
  EXPECT_EQ(Block(1, 1), nullptr) << "the second near hit breaks it";
  EXPECT_EQ(play().missionCount(0), 0);
}

// Effects that never land on their own, so that a restart finds them in flight.
class HeldEffects : public PLevelEffects {
 public:
  explicit HeldEffects(int& cancelled) : m_cancelled(cancelled) {}
  void Score(PBlockSlot&, int) override {}
  void Effect(std::string_view, PBlockSlot&) override {}
  void Debris(std::string_view, PBlockSlot&, float) override {}
  void ZombieDebris(PBlockItem&) override {}
  bool Arrow(PBlockSlot&, PBlockSlot&) override { return true; }
  platform::GameObject* BonusConvert(PBlockSlot&, PMapData::E_TYPE) override { return nullptr; }
  // Leaves the landing argument unused, so nothing that waits for this bolt hears of its arrival.
  void SweepBolt(PBlockSlot&, PBlockSlot&, bool, PFXLand) override {}
  void ChangeBolt(PBlockSlot&, PBlockSlot&, bool, int) override {}
  // Counts the calls, which is how the restart test sees that effects in flight were released.
  void CancelAll() override { ++m_cancelled; }

 private:
  int& m_cancelled;
};

TEST_F(PPlayManagerTest, ARestartInTheMiddleOfACascadeLeavesNoRoutineEffectOrCount) {
  int cancelled = 0;
  Start(Level(kCascade));
  play().SetEffects(std::make_unique<HeldEffects>(cancelled));
  Drag(2, 2, 2, 3);
  // Stops in the middle of the cascade, with a group about to be removed and the routine that
  // drives it still running.
  for (int frame = 0; frame < kFrameBudget && play().state() != E_STATE::BlockDelete; ++frame) {
    Frames(1);
  }
  ASSERT_EQ(play().state(), E_STATE::BlockDelete);
  // Sets up by hand what effects in flight leave behind: a slot that still waits and a pet marked
  // for an arrow. The reset has to clear both, or the new run would start with them.
  board().FindSlot(0, 0)->wait = 2;
  play().AddArrowPet(board().FindSlot(4, 4));
  // Read just before the reset, so that earlier cancels do not matter and the difference alone is
  // checked.
  const int before = cancelled;
  play().Reset();
  EXPECT_EQ(cancelled, before + 1 + 1) << "the release of the reset and the one of Init";
  EXPECT_FALSE(board().IsSlotWait());
  EXPECT_TRUE(play().listSlotArrow().empty());
  EXPECT_EQ(play().state(), E_STATE::Start);
  EXPECT_EQ(play().score(), 0);
  // Gives a routine left over from the old run the time to go on; any points it added would show
  // in the score.
  RunUntilIdle();
  EXPECT_EQ(play().score(), 0) << "the old cascade did not go on";
  EXPECT_EQ(play().moveLimit(), 20);
  EXPECT_EQ(Colour(2, 2), 5) << "the board is the level's again";
  // The same swap gives the same combo and the same 1200 points as in a fresh level, so nothing of
  // the broken-off run has changed the new one.
  EXPECT_EQ(Swap(2, 2, 2, 3), 1);
  EXPECT_EQ(play().score(), 1200);
}

TEST_F(PPlayManagerTest, InputIsRefusedOutsideTheWaitForInput) {
  Start(Level(kThree));
  // The state is set by hand and no frame runs after it, so just the two input calls could change
  // it. The same drag in Idle would swap with the block on the right.
  play().state(E_STATE::BlockCheck);
  PBlockItem& block = *Block(0, 2);
  play().OnPressItem(block, true);
  play().OnDragItem(block, {70, 0});
  EXPECT_EQ(play().state(), E_STATE::BlockCheck);
}

TEST_F(PPlayManagerTest, AWriteFromAnEndedRunIsDropped) {
  Start(Level(kThree));
  // Taken before the reset, so it names the run that has ended. A write that carries it must not
  // reach the new run, or a late routine could win a level that has just begun.
  const int run = play().runID();
  play().Reset();
  play().WriteState(E_STATE::Success, run);
  EXPECT_EQ(play().state(), E_STATE::Start);
}

// --- Idle ---

TEST_F(PPlayManagerTest, TheHintShowsAfterFiveIdleSecondsForFiveSecondsAndAgainEveryTenSeconds) {
  Start(Level(kThree));
  const double idle = engine().time().time();
  std::vector<double> shown;
  std::vector<double> stopped;
  bool IsShown = false;
  // 27 seconds take in the third showing at 25 but end before that one would stop at 30, hence
  // three starts and two stops.
  while (engine().time().time() - idle < 27) {
    Frames(1);
    bool IsHint = false;
    bool IsStop = false;
    board().ForEachSlot([&](PBlockSlot& slot) {
      const platform::Animator* animator = slot.item() ? slot.item()->animator() : nullptr;
      IsHint = IsHint || (animator != nullptr && animator->IsInState("Hint"));
      IsStop = IsStop || (animator != nullptr && animator->IsInState("HintStop"));
    });
    // Notes just the frame in which the motion begins, not each frame in which it plays.
    if (IsHint && !IsShown) {
      shown.push_back(engine().time().time() - idle);
    }
    if (IsStop && IsShown) {
      stopped.push_back(engine().time().time() - idle);
    }
    IsShown = IsHint;
  }
  const double frame = 2 * backend().frameTime();
  ASSERT_EQ(shown.size(), 3u);
  ASSERT_EQ(stopped.size(), 2u);
  EXPECT_NEAR(shown[0], 5, frame);
  EXPECT_NEAR(stopped[0], 10, frame);
  EXPECT_NEAR(shown[1], 15, frame);
  EXPECT_NEAR(stopped[1], 20, frame);
  EXPECT_NEAR(shown[2], 25, frame);
}

TEST_F(PPlayManagerTest, TheHintWaitsItsFiveSecondsAgainAfterASwapThatWentBack) {
  Start(Level(kThree));
  // At sixty frames a second this uses up three of the five seconds. If the swap did not start the
  // wait again, the hint would come about two seconds after it.
  Frames(3 * 60);
  Swap(0, 0, 1, 0);
  const double idle = engine().time().time();
  bool IsHint = false;
  while (!IsHint && engine().time().time() - idle < 10) {
    Frames(1);
    board().ForEachSlot([&](PBlockSlot& slot) {
      IsHint = IsHint || (slot.item() && slot.item()->animator()->IsInState("Hint"));
    });
  }
  EXPECT_NEAR(engine().time().time() - idle, 5, 2 * backend().frameTime());
}

// A board of five colours without a pair in any line of three: no hint, but a shuffle.
constexpr std::string_view kNoHint =
    "1 2 3\n"
    "2 3 1\n"
    "3 1 2";

// A level in play in the level scene with its HUD and popups: each frame notes when the
// no-more-match notice comes and goes, how often the fail popup and the gift came into view, and
// closes the gift once it was seen, as a player would.
class PPlayManagerSceneTest : public LevelEndFixture {
 protected:
  // An early stage: its moves run out into free moves.
  static constexpr int kStage = 5;

  // The base fixture is set up first; from then on Look runs with the frames of each test.
  void SetUp() override {
    LevelEndFixture::SetUp();
    onFrame = [this] { Look(); };
  }
  void Look() {
    const platform::GameObject* shown = ui().popupNoMoreMatch();
    const bool IsNotice = shown != nullptr && shown->activeInHierarchy();
    // Compares with the last change noted, where an empty list counts as not shown. An entry is
    // added just when the two differ, so the list alternates between shown and hidden and starts
    // with shown.
    if (IsNotice != (!notice.empty() && notice.back().second)) {
      notice.emplace_back(engine().time().time(), IsNotice);
    }
    const bool IsFail = Shown(ui().uiPopupLevelFail());
    // Counts the change from hidden to shown, so a popup that stays open for many frames counts
    // once.
    fails += IsFail && !m_IsFailSeen ? 1 : 0;
    m_IsFailSeen = IsFail;
    PUIPopupInGameRewards* gift = ui().uiPopupInGameRewards();
    if (Shown(gift)) {
      // Counts frames in which the gift is in view. This equals the number of offers because the
      // gift is closed at once and is gone by the next look.
      ++offers;
      gift->OnClose();
    }
  }
  // Counts how often the notice appeared, which it does once for each shuffle.
  long Shuffles() const {
    return std::count_if(notice.begin(), notice.end(), [](const auto& at) { return at.second; });
  }

  std::vector<std::pair<double, bool>> notice;  // the clock time of each change, shown or not
  int fails = 0;
  int offers = 0;

 private:
  bool m_IsFailSeen = false;
};

TEST_F(PPlayManagerSceneTest,
       ABoardWithoutAHintShowsTheNoticeShufflesHalfASecondLaterAndChecksOneSecondAfter) {
  // The stage number counts from 1 and the index from 0. The start is done step by step here, so
  // that the blocks can be listed before Init sets the level going.
  progress().playStageIndex(kStage - 1);
  Build(Level(kNoHint));
  world().FindComponent<PLevelHudLink>()->Connect();
  std::vector<const PBlockItem*> blocks;
  board().ForEachSlot([&](PBlockSlot& slot) { blocks.push_back(slot.item()); });
  play().Init();
  double shuffled = -1;
  for (int frame = 0; frame < 6 * 60 && notice.size() < 2; ++frame) {
    Frame();
    std::vector<const PBlockItem*> now;
    board().ForEachSlot([&](PBlockSlot& slot) { now.push_back(slot.item()); });
    // The board is full and holds no line, so the first change in the order of the blocks is the
    // shuffle.
    if (shuffled < 0 && now != blocks) {
      shuffled = engine().time().time();
    }
  }
  ASSERT_EQ(notice.size(), 2u);
  EXPECT_TRUE(notice[0].second);
  EXPECT_FALSE(notice[1].second);
  const double frame = 2 * backend().frameTime();
  // The shuffle comes 0.5 seconds after the notice and the notice goes one second later, 1.5
  // seconds after it came. Two frames of tolerance allow for times that are read once per frame.
  EXPECT_NEAR(shuffled - notice[0].first, 0.5, frame);
  EXPECT_NEAR(notice[1].first - notice[0].first, 1.5, frame);
  EXPECT_NE(play().state(), E_STATE::Idle) << "the shuffled board is checked";
}

TEST_F(PPlayManagerSceneTest,
       ABoardThatNeverShowsAHintFailsAfterTenShufflesAndARestartShufflesTenAgain) {
  // Two cells a side cannot hold a line of three, so no shuffle ever brings a hint.
  StartStage(Level("1 2\n3 4"), kStage);
  EXPECT_EQ(Shuffles(), 10);
  EXPECT_EQ(play().state(), E_STATE::Failure);
  EXPECT_TRUE(play().IsLevelOver());
  EXPECT_EQ(play().moveLimit(), 20) << "failed with every move left";
  Frame();
  EXPECT_EQ(fails, 1) << "the fail popup";
  EXPECT_FALSE(Shown(ui().uiPopupOutOfMoves())) << "no offer of moves with moves left";
  EXPECT_FALSE(Shown(ui().uiPopupBonus()));
  play().Reset();
  RunUntilIdle();
  // The fixture's notes are not cleared by the reset: ten notices from the first run and ten from
  // the second. A count of shuffles carried over by the level would have made the second run fail
  // sooner.
  EXPECT_EQ(Shuffles(), 20);
  EXPECT_EQ(play().state(), E_STATE::Failure);
}

TEST_F(PPlayManagerSceneTest,
       TheLevelStartsWithTheMissionPopupAndChecksTheBoardOnlyOnceItIsHidden) {
  progress().playStageIndex(kStage - 1);
  Build(Level(kThree));
  world().FindComponent<PLevelHudLink>()->Connect();
  play().Init();
  Frame();
  ASSERT_TRUE(Shown(ui().uiPopupMission()));
  int frames = 0;
  for (; Shown(ui().uiPopupMission()) && frames < kFrameBudget; ++frames) {
    // While the popup is in view the level must not leave Start, so no match is resolved behind
    // it.
    ASSERT_EQ(play().state(), E_STATE::Start) << "at frame " << frames;
    Frame();
  }
  // Without this the loop would also pass if the popup were gone after a frame or two.
  EXPECT_GT(frames, 10) << "the popup plays its animation";
  RunUntilIdle();
  EXPECT_TRUE(play().waitingForInput());
}

TEST_F(PPlayManagerSceneTest, ARestartInPlaceRebuildsTheMissionPanel) {
  PMapData map = Level(kThree);
  map.header.missionType[0] = EMission::ICE;
  map.header.missionCnt[0] = 1;
  StartStage(map, kStage);
  PHudMission& hud = *ui().hudMission();
  // Reports one ice as broken without any on the board. The mission wants one, so its place on the
  // panel is complete.
  play().UpdateMission(EMission::ICE);
  Frame();
  ASSERT_TRUE(hud.sprCheck[0]) << "the place is done";
  play().Reset();
  // The panel is read after a frame has run. The check mark has to be gone and the count has to be
  // back at the level's 1.
  Frame();
  EXPECT_FALSE(hud.sprCheck[0]);
  EXPECT_FALSE(hud.missionComplete[0]);
  ASSERT_TRUE(hud.lbCount[0]);
  EXPECT_TRUE(hud.lbCount[0]->gameObject().activeSelf());
  EXPECT_EQ(hud.lbCount[0]->text(), "1");
}

class PPlayManagerGiftTest : public PPlayManagerSceneTest {
 protected:
  // A level whose gift chance was drawn.
  void StartGiftLevel(int nMoves) {
    PMapData map = Level(kThree);
    map.limit = nMoves;
    StartStage(map, kStage);
    // Set by hand after the start, since the chance is not drawn for the low stage these tests
    // play.
    play().isAbleInGamereward = true;
  }
  // Plays a hinted swap whose cascade settles when the level has been played for the seconds.
  void SwapSettlingAt(double seconds) {
    DragAHint();
    for (int frame = 0; frame < kFrameBudget && play().state() != E_STATE::ClearCheck; ++frame) {
      Frame();
    }
    ASSERT_EQ(play().state(), E_STATE::ClearCheck) << "chosen, to run in the next frame";
    const double playedFor = engine().clock().Now().SecondsSince(play().inGameStartTime);
    // ClearCheck is chosen but runs in the next frame, so the clock is moved to one frame short of
    // the wanted time. For 30.1 seconds with 4 already played and frames of 1/60 second, the jump
    // is about 26.08.
    const double jump = seconds - backend().frameTime() - playedFor;
    // Time cannot be taken back: a wanted time that the swap and its cascade have already passed
    // has to fail here.
    ASSERT_GE(jump, 0);
    engine().clock().Advance(jump);
    RunUntilIdle();
    // One more frame lets the hook see a gift that came up as the level settled.
    Frame();
  }
};

TEST_F(PPlayManagerGiftTest, TheGiftIsOfferedOnceAtTheFirstIdleSettleAfterThirtySeconds) {
  StartGiftLevel(20);
  SwapSettlingAt(29.9);
  EXPECT_EQ(offers, 0) << "not before thirty seconds";
  // The time played starts again at 0 with the new run. The chance is set again as well, since it
  // belongs to the level run.
  play().Reset();
  RunUntilIdle();
  play().isAbleInGamereward = true;
  SwapSettlingAt(30.1);
  EXPECT_EQ(offers, 1) << "the time counts from the restart";
  SwapSettlingAt(60);
  EXPECT_EQ(offers, 1) << "once per level run";
}

TEST_F(PPlayManagerGiftTest, TheGiftIsNotOfferedAtTheSettleThatEndsTheMovesButAtTheNextIdleOne) {
  StartGiftLevel(1);
  // The single move is spent, so this settle goes the way of a failure and not to Idle, although
  // 31 seconds have passed. The offer is put off and not lost: the next settle, at 32 seconds,
  // makes it.
  SwapSettlingAt(31);
  EXPECT_EQ(offers, 0) << "that settle chose the failure";
  EXPECT_EQ(play().moveLimit(), 5) << "the early stage's free moves";
  ASSERT_TRUE(play().waitingForInput());
  SwapSettlingAt(32);
  EXPECT_EQ(offers, 1);
}

TEST_F(PPlayManagerGiftTest, AStageWithoutTheGiftChanceNeverOffersIt) {
  StartStage(Level(kThree), kStage);
  ASSERT_FALSE(play().isAbleInGamereward) << "no stage above 24 is played here";
  SwapSettlingAt(31);
  EXPECT_EQ(offers, 0);
}

// Lines in four colours that fall into new lines, pass after pass, ten times over.
constexpr std::string_view kTenPasses =
    "3 2 2 4 3 3 2\n"
    "4 4 2 1 2 4 2\n"
    "1 3 1 4 4 2 2\n"
    "3 1 1 1 4 3 1\n"
    "2 4 4 2 4 3 3\n"
    "2 3 4 4 1 3 3\n"
    "1 3 4 2 1 4 4\n"
    "1 1 3 2 3 4 3\n"
    "4 4 2 4 2 2 3";

// Picks the counting sounds and the voices out of everything heard, such as swap sounds.
bool IsComboSound(const std::string& path) {
  return path.starts_with("Sounds/PetMatch (Combo)") || path.starts_with("Sounds/Voice");
}

// The voice list a path belongs to as "voice of" its combo, or the path itself.
std::string VoiceList(const std::string& path) {
  // A voice is drawn at random from its list, so a test can expect the list but not the single
  // path. Counting sounds are in none of the lists and come back unchanged.
  const std::pair<int, std::span<const std::string_view>> lists[] = {
      {2, PConfig::SOUND_VOICE_2_COMBO},
      {4, PConfig::SOUND_VOICE_4_COMBO},
      {6, PConfig::SOUND_VOICE_6_COMBO}};
  for (const auto& [combo, list] : lists) {
    if (std::ranges::find(list, path) != list.end()) {
      return "voice of " + std::to_string(combo);
    }
  }
  return path;
}

TEST_F(PPlayManagerTest, EachComboPlaysItsVoiceAtTwoFourAndSixAndItsCountFromThreeUpToNine) {
  // Listening starts before the level does, because all ten passes run before the first wait for
  // input.
  ListenToSounds();
  Build(Level(kTenPasses));
  play().Init();
  ASSERT_EQ(RunUntilIdle(), 10);
  std::vector<Heard> voices;
  for (const Heard& sound : heard) {
    if (IsComboSound(sound.path)) {
      voices.push_back({sound.combo, VoiceList(sound.path)});
    }
  }
  // The count and the voice of one combo may be heard in either order; sorting puts them into the
  // order of the list below.
  std::sort(voices.begin(), voices.end());
  const std::string count = "Sounds/PetMatch (Combo)-";
  // Combo 1 is silent and combo 2 has a voice alone. Combos 4 and 6 have both sounds, and combo 10
  // repeats the count of 9, the highest there is.
  const std::vector<Heard> expected = {{2, "voice of 2"}, {3, count + "3"}, {4, count + "4"},
                                       {4, "voice of 4"}, {5, count + "5"}, {6, count + "6"},
                                       {6, "voice of 6"}, {7, count + "7"}, {8, count + "8"},
                                       {9, count + "9"},  {10, count + "9"}};
  EXPECT_EQ(voices, expected);
}

TEST_F(PPlayManagerTest, EachComboVoiceIsDrawnFromTheWholeOfItsList) {
  ListenToSounds();
  Build(Level(kTenPasses));
  play().Init();
  RunUntilIdle();
  // With the run above this makes twelve runs. The paths of all runs are put together, and each
  // voice of the three lists has to turn up at least once among them.
  for (int run = 1; run < 12; ++run) {
    play().Reset();
    RunUntilIdle();
  }
  std::set<std::string> paths;
  for (const Heard& sound : heard) {
    paths.insert(sound.path);
  }
  for (const auto& list : {std::span<const std::string_view>(PConfig::SOUND_VOICE_2_COMBO),
                           std::span<const std::string_view>(PConfig::SOUND_VOICE_4_COMBO),
                           std::span<const std::string_view>(PConfig::SOUND_VOICE_6_COMBO)}) {
    for (std::string_view path : list) {
      EXPECT_TRUE(paths.contains(std::string(path))) << path;
    }
  }
}

}  // namespace
