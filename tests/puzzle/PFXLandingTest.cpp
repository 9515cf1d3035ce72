/*
 * Checks the object that holds a cell for one pending hit. Constructing it raises the cell's wait
 * count, and the first of landing, cancelling or destruction lowers it, with only a landing
 * calling the callback. Moving it hands over that duty without changing the count.
 */
#include "puzzle/PFXLanding.h"

#include "FxFixture.h"
#include "platform/DebugLog.h"

namespace {

using PFXLandingTest = FxFixture;

TEST_F(PFXLandingTest, RaisesOnceAndLowersExactlyOnceWhetherLandedCancelledOrDropped) {
  PBlockSlot& cell = Cell(1, 1);
  {
    PFXLanding landing(&cell, Recorder());
    EXPECT_EQ(cell.wait, 1);
    EXPECT_TRUE(board().IsSlotWait());
    landing.Land(7);
    landing.Land(7);  // a second landing event does nothing
    EXPECT_EQ(cell.wait, 0);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].slot, &cell);
    EXPECT_EQ(landings[0].value, 7);
  }
  EXPECT_EQ(cell.wait, 0);  // dropping a landed hit lowers nothing more
  {
    PFXLanding dropped(&cell, Recorder());
    // The moved-from object is destroyed at the end of this block too, and must not lower the
    // count a second time.
    PFXLanding carried = std::move(dropped);  // handed on down a chain: still one hit
    EXPECT_EQ(cell.wait, 1);
    carried.Cancel();
    EXPECT_EQ(cell.wait, 0);
  }
  { PFXLanding forgotten(&cell, Recorder()); }
  EXPECT_EQ(cell.wait, 0);
  EXPECT_FALSE(board().IsSlotWait());
  EXPECT_EQ(landings.size(), 1u);  // cancelled hits never act
}

TEST_F(PFXLandingTest, ACountNeverGoesBelowZero) {
  platform::DebugLogCapture log;
  // Nothing has raised this cell, so the call must leave 0 as it is and log the mismatch.
  Cell(0, 0).LowerWait();
  EXPECT_EQ(Cell(0, 0).wait, 0);
  EXPECT_TRUE(log.Contains("no pending effect"));
}

TEST_F(PFXLandingTest, AHitOnACellThatHasGoneDoesNotAct) {
  PFXLanding landing(&Cell(0, 0), Recorder());
  // The hit outlives its cell here, so landing must notice that the cell is gone before it calls
  // back.
  world().Destroy(Cell(0, 0).gameObject());
  Frames(1);
  landing.Land(1);
  EXPECT_TRUE(landings.empty());
}

}  // namespace
