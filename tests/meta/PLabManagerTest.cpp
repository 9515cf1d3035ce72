/*
 * Takes the laboratory's nodes through their cycle: a closed node opens by level or for berries,
 * counts down its table row's minutes, ends in success or failure, and runs again once it is
 * collected or retried. Tests set balances and table rows directly, move the virtual clock and
 * then take a fixed step, because passing time alone changes no state: the draw and the save
 * happen in the step. Restarting quits the run and loads a new one from the same save folder,
 * which shows what was really stored.
 */
#include "meta/PLabManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PLabRunFixture.h"
#include "framework/GCryptPlayerPrefs.h"
#include "meta/PQuestManager.h"
#include "platform/ScriptedNotifications.h"

namespace {

using E_RESULT = PLabManager::E_RESULT;
using E_ITEM = PItemManager::E_TYPE;
// The quest of the shipped table that counts collected lab products.
constexpr int kLabQuest = 7;

class PLabManagerTest : public PLabRunFixture {
 protected:
  platform::ScriptedNotifications& notices() { return engine().services().scriptedNotifications(); }
  // The stored node records once the save cycle has run.
  std::vector<std::string> StoredRecords() {
    Step();
    std::vector<std::string> texts;
    const auto stored = GCryptPlayerPrefs::GetList(PLabManager::kKeyListStatus);
    // A list that was never stored reads as empty, so the caller's size check fails cleanly.
    for (const auto& text : stored.value_or(GCryptPlayerPrefs::List{})) {
      texts.push_back(text.get<std::string>());
    }
    return texts;
  }
  // Stores the node records as an older or damaged save left them, for the next run.
  void StoreAsFound(const std::vector<std::string>& texts) {
    GCryptPlayerPrefs::List list;
    for (const std::string& text : texts) {
      list.emplace_back(text);
    }
    GCryptPlayerPrefs::SetList(PLabManager::kKeyListStatus, list);
    ASSERT_TRUE(GCryptPlayerPrefs::Save());
  }
  // Node 0 opened by the level and run to its end: its row's minutes pass.
  void RunNodeZeroToItsEnd() {
    PlayerLevel(TableRow(0).lv.value());
    ASSERT_EQ(lab().IsNewNode(), 1);
    clock().Advance(TableRow(0).min.value() * 60.0);
    Step();
  }
};

// --- Opening, running and the draw ---

TEST_F(PLabManagerTest, ANodeOpensAtItsRowsLevelAndRunsForItsRowsMinutes) {
  PlayerLevel(TableRow(0).lv.value() - 1);
  EXPECT_EQ(lab().IsNewNode(), 0) << "one level short";
  EXPECT_EQ(State(0), PLabStatus::LOCK);
  // Reaching the second row's level in one jump opens both nodes in a single call, which is why
  // the result is a count and not a yes or no.
  PlayerLevel(TableRow(1).lv.value());
  EXPECT_EQ(lab().IsNewNode(), 2) << "the first two rows' levels are reached";
  EXPECT_EQ(State(0), PLabStatus::PENDING);
  EXPECT_TRUE(lab().Get(0)->isNew());
  EXPECT_EQ(State(2), PLabStatus::LOCK);
  EXPECT_EQ(lab().IsNewNode(), 0) << "an open node is not opened again";
  EXPECT_EQ(lab().GetRemainSeconds(0), TableRow(0).min.value() * 60);
  EXPECT_TRUE(notices().scheduled().empty()) << "opening by level schedules no notice";

  // With a row of 5 minutes this stops at 299.5 seconds. The half second left is rounded up to 1,
  // so the display does not reach 0 while the node is still pending.
  clock().Advance(TableRow(0).min.value() * 60.0 - 0.5);
  Step();
  EXPECT_EQ(lab().GetRemainSeconds(0), 1) << "a last fraction of a second counts one";
  EXPECT_EQ(State(0), PLabStatus::PENDING) << "not drawn yet";
  // The clock now stands exactly on the end time, which is enough for the step to draw.
  clock().Advance(0.5);
  Step();
  EXPECT_EQ(State(0), PLabStatus::FINISH) << "a success chance of 100 always succeeds";
  EXPECT_EQ(profile().labComplteCnt(), 1);
  EXPECT_EQ(lab().GetBadgeCount(), 1);

  lab().ClearNewNode();
  EXPECT_FALSE(lab().Get(0)->isNew());
}

// The opened nodes reach the store with the next save, so a restart does not open them again with
// a fresh countdown.
TEST_F(PLabManagerTest, NodesOpenedByLevelAreStoredWithTheirCountdown) {
  PlayerLevel(TableRow(0).lv.value());
  ASSERT_EQ(lab().IsNewNode(), 1);
  const std::vector<std::string> stored = StoredRecords();
  // Closed nodes are stored too, one record for each of the nine, so a record's place in the list
  // is its node number.
  ASSERT_EQ(stored.size(), 9u);
  // A record holds the state, the new mark and the end time, joined by ampersands. The run started
  // at 09:00 and the row lasts 5 minutes, hence 09:05.
  EXPECT_EQ(stored[0], "PENDING&True&2026-01-01 09:05:00");
  EXPECT_EQ(stored[1], "LOCK&False&1970-01-01 00:00:00") << "never ran: the zero date";

  Restart(Start().AddSeconds(60));
  // The level is reached again in this run, so the 0 below comes from the stored state and not
  // from a level that is too low.
  PlayerLevel(TableRow(0).lv.value());
  EXPECT_EQ(lab().IsNewNode(), 0);
  EXPECT_EQ(lab().GetRemainSeconds(0), 4 * 60) << "the stored countdown goes on";
}

// One draw: the seed of the run, the row's success chance in percent and the state the node must
// end in.
struct DrawCase {
  unsigned seed;
  float ratio;
  PLabStatus::E_TYPE end;
};

class PLabDrawTest : public PLabManagerTest, public ::testing::WithParamInterface<DrawCase> {};

// The seeds are picked so that one draw lands below the chance and the other above it.
TEST_P(PLabDrawTest, TheDrawAgainstTheRowsChanceDecidesSuccessOrFailure) {
  Restart(Start(), GetParam().seed);
  // The chance is read when the countdown ends, so the row has to be changed before the node is
  // run to its end.
  TableRow(0).ratio.value(GetParam().ratio);
  RunNodeZeroToItsEnd();
  EXPECT_EQ(State(0), GetParam().end);
  const bool success = GetParam().end == PLabStatus::FINISH;
  EXPECT_EQ(profile().labComplteCnt(), success ? 1 : 0) << "only a success counts a job";
  EXPECT_EQ(lab().GetBadgeCount(), 1) << "both ends wait for the player";
}

// At 50 the seed alone decides, so these two cases depend on the random sequence and need new
// seeds if it changes. The cases at 0 and 100 reuse seed 1 to show that the chance alone turns the
// same run from failure to success.
INSTANTIATE_TEST_SUITE_P(Seeds, PLabDrawTest,
                         ::testing::Values(DrawCase{2, 50, PLabStatus::FINISH},
                                           DrawCase{1, 50, PLabStatus::FAIL},
                                           DrawCase{1, 0, PLabStatus::FAIL},
                                           DrawCase{1, 100, PLabStatus::FINISH}));

// The device clock decides: a countdown that ran out while the game was closed is drawn at the
// first fixed step of the next run.
TEST_F(PLabManagerTest, ANodeThatRanOutWhileTheGameWasClosedIsDrawnAtTheFirstStep) {
  PlayerLevel(TableRow(0).lv.value());
  ASSERT_EQ(lab().IsNewNode(), 1);
  Step();
  Restart(Start().AddSeconds(3600));
  EXPECT_EQ(State(0), PLabStatus::PENDING) << "loaded as it was stored";
  Step();
  EXPECT_EQ(State(0), PLabStatus::FINISH);
  // No step is taken in this run, so the finished state can only have come from the store.
  Restart(Start().AddSeconds(7200));
  EXPECT_EQ(State(0), PLabStatus::FINISH) << "the end was stored";
}

// --- Collecting and restarting ---

TEST_F(PLabManagerTest, CollectingPostsOneMailAndStartsTheNodeAgain) {
  RunNodeZeroToItsEnd();
  ASSERT_EQ(State(0), PLabStatus::FINISH);
  EXPECT_EQ(lab().Receive(0), E_RESULT::Done);
  // The first call has already set the node running again, and a running node has nothing to
  // collect. The refusal keeps the quest count and the mails at one.
  EXPECT_EQ(lab().Receive(0), E_RESULT::Refused) << "a second tap";
  EXPECT_EQ(PQuestManager::Inst().Get(kLabQuest).count(), 1) << "the lab quest counted once";
  ASSERT_EQ(box().AlertCount(), 1);
  const PMail& mail = box().dic().begin()->second;
  EXPECT_EQ(mail.rewardType(), PMailBoxManager::E_LAB);
  EXPECT_EQ(mail.itemType(), E_ITEM::MoveInc);
  EXPECT_EQ(mail.count(), TableRow(0).count.value());
  EXPECT_EQ(profile().GetCountPerItemMadeAtLab(PItemManager::GetIndexByPrefabName("Booster-2")), 1);
  EXPECT_EQ(State(0), PLabStatus::PENDING);
  EXPECT_EQ(lab().GetRemainSeconds(0), TableRow(0).min.value() * 60);
  EXPECT_EQ(lab().GetBadgeCount(), 0);

  // Only 30 seconds of the restarted countdown have passed, so the node must still be pending
  // after loading.
  Restart(Start().AddSeconds(30));
  EXPECT_EQ(box().AlertCount(), 1) << "the mail was stored once";
  EXPECT_EQ(State(0), PLabStatus::PENDING);
}

TEST_F(PLabManagerTest, AFailedNodeRestartsForFreeAndOnlyThen) {
  Restart(Start(), 1);
  TableRow(0).ratio.value(0);
  RunNodeZeroToItsEnd();
  ASSERT_EQ(State(0), PLabStatus::FAIL);
  // With both balances at zero, a retry that asked for a price could not succeed.
  profile().Berry(0);
  profile().Clover(0);
  EXPECT_EQ(lab().Receive(0), E_RESULT::Refused) << "a failure has nothing to collect";
  EXPECT_EQ(lab().Retry(0), E_RESULT::Done);
  EXPECT_EQ(State(0), PLabStatus::PENDING);
  EXPECT_EQ(lab().Retry(0), E_RESULT::Refused) << "a running node is not restarted";
  EXPECT_EQ(box().AlertCount(), 0);
}

// --- Prices ---

TEST_F(PLabManagerTest, ClosedNodesOpenForFiftyBerriesAlsoBeforeTheirLevel) {
  struct Case {
    int berries;
    E_RESULT result;
    int left;
    PLabStatus::E_TYPE state;
  };
  // The cases share node 8 and run in order: one berry short leaves it closed, the exact price
  // opens it, and the third finds it open and must take nothing from the 80.
  const Case cases[] = {
      {49, E_RESULT::NotEnough, 49, PLabStatus::LOCK},
      {50, E_RESULT::Done, 0, PLabStatus::PENDING},
      {80, E_RESULT::Refused, 80, PLabStatus::PENDING},  // the same node again: open already
  };
  PlayerLevel(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.berries);
    profile().Berry(c.berries);
    EXPECT_EQ(lab().UnlockByBerry(8), c.result);
    EXPECT_EQ(profile().Berry(), c.left);
    EXPECT_EQ(State(8), c.state);
  }
  EXPECT_FALSE(lab().Get(8)->isNew()) << "only opening by level marks a node new";
  EXPECT_EQ(lab().GetRemainSeconds(8), TableRow(8).min.value() * 60);
}

TEST_F(PLabManagerTest, CloversFinishARunningNodeAtOnceAndArePaidOnce) {
  PlayerLevel(TableRow(2).lv.value());
  // Called for its effect: it opens the nodes up to row 2, and node 2 has to be running before it
  // can be finished.
  lab().IsNewNode();
  const int price = TableRow(2).clover.value();
  TableRow(2).ratio.value(0);  // a draw would fail: finishing at once draws nothing
  struct Case {
    int clovers;
    E_RESULT result;
    int left;
    PLabStatus::E_TYPE state;
  };
  // The order matters, as each case starts from the state the one before it left. The last has
  // enough clovers again, so its refusal is due to the finished node and not to the price.
  const Case cases[] = {
      {price - 1, E_RESULT::NotEnough, price - 1, PLabStatus::PENDING},
      {price, E_RESULT::Done, 0, PLabStatus::FINISH},
      {price, E_RESULT::Refused, price, PLabStatus::FINISH},  // finished already
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clovers);
    profile().Clover(c.clovers);
    EXPECT_EQ(lab().FinishByClover(2), c.result);
    EXPECT_EQ(profile().Clover(), c.left);
    EXPECT_EQ(State(2), c.state);
  }
  // Finishing by clovers counts as a completed job like a lucky draw, and the refused third call
  // adds none.
  EXPECT_EQ(profile().labComplteCnt(), 1);
  EXPECT_EQ(lab().FinishByClover(8), E_RESULT::Refused) << "a closed node";
}

// --- Notices ---

TEST_F(PLabManagerTest, ARunningNodeHasOneNoticeThatGoesWithItsEnd) {
  // Notices must be on before the node starts, because the notice is scheduled at that moment.
  profile().push(true);
  PlayerLevel(1);
  profile().Berry(100);
  ASSERT_EQ(lab().UnlockByBerry(0), E_RESULT::Done);
  ASSERT_EQ(notices().scheduled().size(), 1u);
  // This refers into the scheduled list, so it is read before finishing the node removes the
  // entry.
  const platform::LocalNotification& notice = notices().scheduled()[0].notification;
  EXPECT_EQ(notice.fireDate, Start().AddSeconds(TableRow(0).min.value() * 60.0));
  EXPECT_EQ(notice.title, engine().localization().Get("LabManager_notice"));
  EXPECT_EQ(notice.alertBody, engine().localization().Get("LabManager_get"));
  // The id is stored under the node's own key, which ties a node to the notice that has to be
  // cancelled with it.
  EXPECT_EQ(GCryptPlayerPrefs::GetString(PLabManager::_GetPlayerPrefsID(0), ""),
            notices().scheduled()[0].id);

  profile().Clover(100);
  ASSERT_EQ(lab().FinishByClover(0), E_RESULT::Done);
  EXPECT_TRUE(notices().scheduled().empty()) << "cancelled with its node's end";

  ASSERT_EQ(lab().UnlockByBerry(1), E_RESULT::Done);
  profile().push(false);
  // The list is emptied by hand because node 1 was scheduled while notices were on. Anything found
  // after Receive would then come from node 0 starting again.
  notices().CancelAll();
  ASSERT_EQ(lab().Receive(0), E_RESULT::Done);
  EXPECT_TRUE(notices().scheduled().empty()) << "notices off: none scheduled";
  profile().push(true);
  lab().Notification();
  EXPECT_EQ(notices().scheduled().size(), 2u) << "one per running node, both running";
}

// --- Stored records ---

TEST_F(PLabManagerTest, AStoredRecordThatCannotBeReadIsAClosedNode) {
  // The first record is whole. The second lacks its date, the third names no known state and the
  // fourth has a field too many, so these three load as closed. The last is accepted: 3 is read as
  // the number of FAIL, the flag may be in lower case and the date may be empty.
  StoreAsFound({"FINISH&False&2026-01-01 08:00:00", "PENDING&True", "SOMETHING&True&",
                "FAIL&True&2026-01-01 08:00:00&4", "3&false&"});
  Restart(Start());
  const std::vector<PLabStatus::E_TYPE> expected = {
      PLabStatus::FINISH, PLabStatus::LOCK, PLabStatus::LOCK, PLabStatus::LOCK, PLabStatus::FAIL,
      PLabStatus::LOCK,   PLabStatus::LOCK, PLabStatus::LOCK, PLabStatus::LOCK};
  std::vector<PLabStatus::E_TYPE> states;
  for (int n = 0; n < PLabManager::kNodeCount; ++n) {
    states.push_back(State(n));
  }
  EXPECT_EQ(states, expected) << "short list padded, every readable node in its place";
  EXPECT_EQ(lab().Get(PLabManager::kNodeCount), nullptr);
}

TEST_F(PLabManagerTest, ANodeWithoutATableRowStaysClosed) {
  // Only node 0 keeps a row, so even level 100 opens a single node, and the refusal for node 3
  // must come before any berries are taken.
  PCsvManager::Inst().csvLab().list.resize(1);
  PlayerLevel(100);
  EXPECT_EQ(lab().IsNewNode(), 1);
  profile().Berry(100);
  EXPECT_EQ(lab().UnlockByBerry(3), E_RESULT::Refused);
  EXPECT_EQ(State(3), PLabStatus::LOCK);
  EXPECT_EQ(profile().Berry(), 100);
}

}  // namespace
