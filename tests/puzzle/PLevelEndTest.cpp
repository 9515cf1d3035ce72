/*
 * Plays levels to their end and checks what follows a win or a failure. After a win, a bonus phase
 * turns the moves left into specials and fires them, then the clear popup opens or, for a
 * strawberry stage, the scene changes; the game speed must be back at 1 by then. Running out of
 * moves leads to free moves, the out-of-moves offer or the fail popup, depending on the stage and
 * the player's answer. The tests start a stage with a prepared map, make a swap or write the
 * failure state, and step frames until the awaited state is reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LevelEndFixture.h"
#include "data/PUserManager.h"
#include "framework/RewardAdsManager.h"
#include "platform/Label.h"
#include "puzzle/PUIPopupBonus.h"
#include "puzzle/PUIPopupLevelClear.h"
#include "puzzle/PUIPopupLevelFail.h"
#include "puzzle/PUIPopupNotEnoughBerryForShop.h"
#include "puzzle/PUIPopupOutOfMoves.h"

namespace {

using E = PMapData::E_TYPE;
using E_STATE = PPlayManager::E_STATE;
using platform::VideoResult;

class PLevelEndTest : public LevelEndFixture {
 protected:
  // Stage kThree whose swap completes its only mission, with moves left at the win.
  PMapData Winnable(int nMoves) {
    // The first mission is three PET1 and the other two places are NONE, so nothing else holds the
    // win back once the swap has made its match.
    PMapData map = Level(kThree);
    map.header.missionType = {EMission::PET1, EMission::NONE, EMission::NONE};
    map.header.missionCnt = {3, 0, 0};
    map.limit = nMoves;  // the winning swap spends none
    return map;
  }
  // Stage kThree whose one move ends without its missions.
  PMapData Losable() {
    PMapData map = Level(kThree);
    map.header.missionType[0] = EMission::PET4;
    map.header.missionCnt[0] = 5;
    map.limit = 1;
    return map;
  }
  // Counts what GetSpecialAllItem lists. A cross is not among these, so 0 does not mean that the
  // board is without one.
  int Specials() {
    PSlotList list;
    board().GetSpecialAllItem(list);
    return static_cast<int>(list.size());
  }
  PUIPopupLevelClear* clear() { return ui().uiPopupLevelClear(); }
  PUIPopupLevelFail* fail() { return ui().uiPopupLevelFail(); }
  PUIPopupOutOfMoves* offer() { return ui().uiPopupOutOfMoves(); }
  bool Won() { return Shown(clear()); }
  // The moves run out as the test panel spends them: the level waits on the out-of-moves offer
  // or the fail popup, or plays on with free moves.
  void RunOutOfMoves() {
    // The limit goes to 0 before the failure is written, since a failure with moves left leads
    // straight to the fail popup.
    play().moveLimit(0);
    play().WriteState(E_STATE::Failure, play().runID());
    Step(2);
    StepUntil([this] { return play().IsLevelOver() || play().waitingForInput(); });
  }
  void WatchVideo(VideoResult result) {
    // The result has to be set before OnFreeMoves starts the video that ends with it; the steps
    // after it let the answer reach the level.
    videos().SetNextResult(result);
    offer()->OnFreeMoves();
    Step(3);
  }
};

TEST_F(PLevelEndTest, AWonLevelTurnsEachMoveLeftIntoASpecialAndFiresThemOneByOne) {
  const PMapData map = Winnable(3);
  StartStage(map, 30);
  Drag(0, 2, 1, 2);
  ASSERT_TRUE(StepUntil([this] { return play().state() == E_STATE::Success; }));
  EXPECT_EQ(play().moveLimit(), 3) << "the winning swap spends no move";
  std::vector<int> converted;  // the frame of each conversion
  int specials = 0;
  // The condition also records. With k conversions noted it waits for the limit to fall below 3 -
  // k, so the first is seen at 2 moves, the second at 1 and the third at 0. The cast keeps the
  // subtraction signed, and specials keeps the count taken at the last conversion.
  ASSERT_TRUE(StepUntil([&] {
    if (play().moveLimit() < 3 - static_cast<int>(converted.size())) {
      converted.push_back(frame);
      specials = Specials();
    }
    return Won();
  }));
  ASSERT_EQ(converted.size(), 3u);
  // 24 frames for 0.4 s and 12 for 0.2 s mean 60 frames a second, with one frame of slack.
  EXPECT_NEAR(converted[1] - converted[0], 24, 1) << "0.4 s";
  EXPECT_NEAR(converted[2] - converted[1], 12, 1) << "0.2 s";
  EXPECT_EQ(specials, 3) << "each move became a special";
  EXPECT_GE(fired.size(), 3u) << "every special fired, those of the cascades too";
  EXPECT_EQ(std::set<int>(fired.begin(), fired.end()).size(), fired.size()) << "one at a time";
  EXPECT_EQ(play().moveLimit(), 0);
  EXPECT_EQ(Specials(), 0);
  const std::vector<std::int32_t>& step = map.step();
  EXPECT_EQ(clear()->gradePoint,
            PUserManager::GetGrade(play().score(), map.score, {step[0], step[1], step[2]}));
  EXPECT_EQ(speed(), 1.0f);
  EXPECT_EQ(play().countIntoOnSuccess, 0);
}

TEST_F(PLevelEndTest, ALongBonusPhaseSpeedsUpToAtMostThreeAndEndsAtOne) {
  StartStage(Winnable(24), 30);
  Drag(0, 2, 1, 2);
  float fastest = 1;
  ASSERT_TRUE(StepUntil([&] {
    // The speed is sampled along the way, because it is back at 1 when the clear popup shows and a
    // reading at the end would miss the rise.
    fastest = std::max(fastest, speed());
    return Won();
  }));
  EXPECT_GT(fastest, 1.0f) << "falls more than 5 s into the phase speed it up";
  EXPECT_LE(fastest, 3.0f);
  EXPECT_EQ(speed(), 1.0f);
}

TEST_F(PLevelEndTest, AWinWithNoMoveAndNoSpecialOpensTheClearPopupAtOnce) {
  StartStage(Winnable(0), 30);
  // No StepUntil follows: with no move to convert and no special to fire there is no bonus phase
  // to wait for, so the popup must be up as soon as Swap returns.
  Swap(0, 2, 1, 2);
  EXPECT_TRUE(Won());
  EXPECT_FALSE(Shown(ui().uiPopupBonus()));
  EXPECT_EQ(ui().uiPopupBonus()->gameObject().activeSelf(), false) << "never shown";
  EXPECT_EQ(Specials(), 0);
}

TEST_F(PLevelEndTest, TheBonusPhaseLeavesACrossAndEndsOnAGrilledSpecial) {
  StartStage(Winnable(0), 30);
  Put(0, 0, E::Special_Cross, 0);  // above the rocket's row: its blast does not reach it
  Put(4, 6, E::Special_Horz, 3)->grill(true);
  Swap(0, 2, 1, 2);
  EXPECT_TRUE(Won());
  EXPECT_GE(play().m_nBlastIndex, 1) << "the rocket fires once its grill is gone";
  // This zero and the one cross found below belong together: the phase does not count a cross as a
  // special still to fire, and so it can end while the cross stays on the board.
  EXPECT_EQ(Specials(), 0);
  int crosses = 0;
  board().ForEachSlot([&](PBlockSlot& slot) {
    crosses += slot.item() != nullptr && slot.item()->special == PBlockItem::E_SPECIAL::XCross;
  });
  EXPECT_EQ(crosses, 1);
}

TEST_F(PLevelEndTest, AWonStrawberryStageIsMarkedAndGoesBackThroughTheTransition) {
  StartStage(Winnable(2), 30);
  events().CheckStrawBerryLevel(true);
  progress().eventStageIndex("Strawberry-B");
  Drag(0, 2, 1, 2);
  ASSERT_TRUE(StepUntil([this] { return engine().scenes().activeScene() == "Admob"; }));
  for (int i = 0; i < PGameEventManager::kStrawberryStageCount; ++i) {
    EXPECT_EQ(events().IsClearStrawberry(i),
              i == 1 ? StrawberryClearState::Cleared : StrawberryClearState::NotCleared)
        << i;
  }
  EXPECT_EQ(speed(), 1.0f);
  EXPECT_EQ(play().countIntoOnSuccess, 0);
}

TEST_F(PLevelEndTest, EveryWayOutOfABonusPhaseBringsTheSpeedBack) {
  StartStage(Winnable(24), 30);
  Drag(0, 2, 1, 2);
  ASSERT_TRUE(StepUntil([this] { return speed() > 1.0f; }));
  // The phase is cut off while the speed is above 1, so its normal end never comes to restore it.
  // Reset has to do that itself and clear countIntoOnSuccess as well.
  play().Reset();
  EXPECT_EQ(speed(), 1.0f) << "a restart";
  EXPECT_EQ(play().countIntoOnSuccess, 0);
  RunUntilIdle();
  Drag(0, 2, 1, 2);
  ASSERT_TRUE(StepUntil([this] { return speed() > 1.0f; }));
  play().Release();  // what the level scene does when it ends
  EXPECT_EQ(speed(), 1.0f) << "leaving the scene";
}

TEST_F(PLevelEndTest, EarlyStagesGiveFreeMovesAsOftenAsTheyRunOut) {
  // Stage 24 still gives free moves, while 25 in the tests below gets the offer, so the two
  // numbers pin the boundary.
  StartStage(Losable(), 24);
  Swap(0, 2, 1, 2);  // the last move
  EXPECT_TRUE(play().waitingForInput());
  EXPECT_EQ(play().moveLimit(), 5);
  RunOutOfMoves();
  EXPECT_TRUE(play().waitingForInput()) << "again";
  EXPECT_EQ(play().moveLimit(), 5);
  EXPECT_FALSE(Shown(offer()));
  EXPECT_FALSE(Shown(fail()));
}

TEST_F(PLevelEndTest, LaterStagesOfferMovesForBerries) {
  struct Case {
    int nBerry;
    int nBerryAfter;
    bool IsPlaying;
    const char* notice;  // the shortfall the berry notice shows, none when it stays hidden
  };
  // The offer costs 10 berries: 15 leaves 5, exactly 10 is enough and leaves 0, and 9 is 1 short,
  // so nothing is taken and the notice opens over the offer.
  for (const Case& c : {Case{15, 5, true, nullptr}, Case{10, 0, true, nullptr},
                        Case{9, 9, false, "You need 1 more berries."}}) {
    StartStage(Losable(), 25);
    PUserManager::Inst().Berry(c.nBerry);
    RunOutOfMoves();
    ASSERT_TRUE(Shown(offer())) << c.nBerry;
    Click(offer()->gameObject(), "Moves Via Berry/Button (Berry)");
    Step();
    EXPECT_EQ(PUserManager::Inst().Berry(), c.nBerryAfter) << c.nBerry;
    PUIPopupNotEnoughBerryForShop* notice = ui().uiPopupNotEnoughBerryForShop();
    ASSERT_EQ(Shown(notice), c.notice != nullptr) << c.nBerry;
    if (c.notice != nullptr) {
      EXPECT_EQ(notice->lbBerry->text(), "My berries: 9");
      EXPECT_EQ(notice->lbNeedBerry->text(), c.notice);
      Back();
      EXPECT_FALSE(Shown(notice)) << "the back key closes the notice first";
    }
    EXPECT_EQ(Shown(offer()), !c.IsPlaying) << c.nBerry;
    if (c.IsPlaying) {
      StepUntil([this] { return play().waitingForInput(); });
      EXPECT_EQ(play().moveLimit(), 5) << c.nBerry;
    }
    // After a purchase the offer is already hidden and OnClose must leave it so; after the refused
    // one this call closes it.
    offer()->OnClose();
    Step();
    EXPECT_FALSE(Shown(offer()));
  }
}

TEST_F(PLevelEndTest, WatchedVideosGiveThreeThenFiveMovesThenTheBerryBalanceShows) {
  StartStage(Losable(), 25);
  PUserManager::Inst().Berry(7);
  // The skipped video in each round must not use up a step of this row: the finished one after it
  // still pays the expected amount.
  for (int expected : {3, 5, 5}) {
    RunOutOfMoves();
    ASSERT_TRUE(Shown(offer()));
    WatchVideo(VideoResult::Skipped);
    EXPECT_TRUE(Shown(offer())) << "a skipped video pays nothing";
    WatchVideo(VideoResult::Finished);
    StepUntil([this] { return play().waitingForInput(); });
    EXPECT_EQ(play().moveLimit(), expected);
  }
  RunOutOfMoves();
  EXPECT_EQ(offer()->myBerry->text(), "My berries: 7");
}

TEST_F(PLevelEndTest, OnlyAVideoWatchedToTheEndGivesMoves) {
  for (VideoResult result : {VideoResult::Skipped, VideoResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(result));
    StartStage(Losable(), 25);
    RunOutOfMoves();
    ASSERT_TRUE(Shown(offer()));
    // The count is compared with its value before the click, so videos of an earlier round do not
    // matter.
    const int shown = videos().shownCount();
    videos().SetNextResult(result);
    Click(offer()->gameObject(), "Moves Via Berry/Description/Button (Video)");
    Step(3);
    EXPECT_EQ(videos().shownCount(), shown + 1) << "the video played";
    EXPECT_TRUE(Shown(offer()));
    EXPECT_EQ(play().moveLimit(), 0);
    EXPECT_EQ(offer()->GetFreeMove, 0) << "the first offer is still to come";
    offer()->OnClose();
    StepUntil([this] { return Shown(fail()); });
    EXPECT_TRUE(Shown(fail()));
    fail()->OnRestart();
    EXPECT_FALSE(Shown(fail()));
  }
}

TEST_F(PLevelEndTest, ClosingTheOfferShowsTheFailPopupWhoseRestartStartsAfresh) {
  StartStage(Losable(), 25);
  Swap(0, 2, 1, 2);  // the last move
  ASSERT_TRUE(Shown(offer()));
  const int score = play().score();
  offer()->OnClose();
  StepUntil([this] { return Shown(fail()); });
  ASSERT_TRUE(Shown(fail()));
  EXPECT_EQ(fail()->uiLabelScore->text(), "Score: " + platform::Label::GroupDigits(score));
  // Kept from before the restart. The first call below names the right run but comes after the
  // offer was closed, the second names a run that is over; both must be refused, and the limit
  // stays at 1.
  const int run = play().runID();
  EXPECT_FALSE(play().TakeMovesOffer(5, run)) << "the offer is over";
  fail()->OnRestart();
  EXPECT_FALSE(Shown(fail()));
  RunUntilIdle();
  EXPECT_EQ(play().moveLimit(), 1);
  EXPECT_EQ(play().score(), 0);
  EXPECT_FALSE(play().TakeMovesOffer(5, run)) << "a late answer of the old run is dropped";
  EXPECT_EQ(play().moveLimit(), 1);
}

TEST_F(PLevelEndTest, AFailureWithMovesLeftShowsTheFailPopupOnAnyStage) {
  // Stage 3 is early enough for free moves, but those are for a player who has run out. One move
  // is left here, so the failure goes to the fail popup.
  StartStage(Losable(), 3);
  play().WriteState(E_STATE::Failure, play().runID());
  StepUntil([this] { return Shown(fail()); });
  EXPECT_TRUE(Shown(fail()));
  EXPECT_FALSE(Shown(offer()));
  EXPECT_EQ(play().moveLimit(), 1);
  fail()->OnClose();
  EXPECT_TRUE(engine().scenes().loadPending());
}

}  // namespace
