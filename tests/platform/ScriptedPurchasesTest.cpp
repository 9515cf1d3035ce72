/*
 * Checks that a scripted store answers purchases a frame later, through a listener, with the
 * result set beforehand. The fixture registers a journal that stamps each notice with the frame
 * count, so one string shows both what was told and when. Completed transactions are kept as well,
 * because their ids are needed to finish them and to recognise a repeat.
 */
#include "platform/ScriptedPurchases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

// Writes every notice as "frame:kind:product", and finishes completed ones when told to.
class Journal : public platform::PurchaseListener {
 public:
  explicit Journal(const platform::GameTime& time) : m_time(time) {}
  std::vector<std::string> lines;
  std::vector<platform::PurchaseTransaction> completed;

  void OnPurchaseCompleted(const platform::PurchaseTransaction& transaction) override {
    completed.push_back(transaction);
    Note("completed", transaction.productId);
  }
  void OnPurchaseEnded(std::string_view productId, platform::PurchaseResult result) override {
    Note(result == platform::PurchaseResult::Cancelled ? "cancelled" : "failed", productId);
  }

 private:
  void Note(const char* kind, std::string_view product) {
    lines.push_back(std::to_string(m_time.frameCount()) + ":" + kind + ":" + std::string(product));
  }
  const platform::GameTime& m_time;
};

class ScriptedPurchasesTest : public testing_support::EngineFixture {
 protected:
  // The journal already exists here, because gtest constructs the whole fixture before it calls
  // SetUp.
  void SetUp() override { store().SetListener(&journal); }
  platform::ScriptedPurchases& store() { return engine().services().scriptedPurchases(); }

  // Built after the base fixture, so the engine whose time it refers to is already there.
  Journal journal{engine().time()};
};

TEST_F(ScriptedPurchasesTest, APurchaseEndsOnTheNextFrameWithTheScriptedResultForItAlone) {
  store().SetNextResult(platform::PurchaseResult::Cancelled);
  store().Buy("package_1");
  Frames(1);
  // Both purchases are asked for on frame 1 and answered on frame 2. The Failed result is used up
  // by package_2, so berry_pack_30 completes.
  store().SetNextResult(platform::PurchaseResult::Failed);
  store().Buy("package_2");
  store().Buy("berry_pack_30");  // after the failed one, the default again
  Frames(2);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"1:cancelled:package_1", "2:failed:package_2",
                                                     "2:completed:berry_pack_30"}));
  EXPECT_EQ(store().open().size(), 1U);  // only the completed one waits to be finished
}

TEST_F(ScriptedPurchasesTest, EveryTransactionHasItsOwnIdAndStaysOpenUntilFinished) {
  store().Buy("package_1");
  store().Buy("package_1");
  Frames(1);
  ASSERT_EQ(journal.completed.size(), 2U);
  EXPECT_NE(journal.completed[0].id, journal.completed[1].id);

  store().Finish(journal.completed[0].id);
  // A new listener (the game's next start) hears of the one still open, once.
  Journal next(engine().time());
  store().SetListener(&next);
  // The second frame is there to catch a repeat, which would break the size check below.
  Frames(2);
  ASSERT_EQ(next.completed.size(), 1U);
  EXPECT_EQ(next.completed[0].id, journal.completed[1].id);
}

TEST_F(ScriptedPurchasesTest, DeliverAgainRepeatsTheLastCompletedTransactionEvenWhenFinished) {
  // Nothing has completed yet, so there is nothing to repeat.
  EXPECT_FALSE(store().DeliverAgain());
  store().Buy("package_3");
  Frames(1);
  ASSERT_EQ(journal.completed.size(), 1U);
  store().Finish(journal.completed[0].id);
  EXPECT_TRUE(store().open().empty());
  // The repeat arrives with the next frame and carries the old id, by which a listener can tell it
  // from a new purchase.
  ASSERT_TRUE(store().DeliverAgain());
  Frames(1);
  ASSERT_EQ(journal.completed.size(), 2U);
  EXPECT_EQ(journal.completed[1].id, journal.completed[0].id);
}

}  // namespace
