/*
 * Checks an arrow's landing on the board and, separately, the stepping that moves a flying object
 * to its target. The arrow test records both landing callbacks in one journal, so their order is
 * checked along with their content. The flight tests need no board: they step a bare object in
 * their own world and follow its position.
 */
#include "puzzle/PFXArrow.h"

#include <string>
#include <vector>

#include "FxFixture.h"
#include "platform/WorldScale.h"
#include "puzzle/PFXFlight.h"

namespace {

using PFXArrowTest = FxFixture;

TEST_F(PFXArrowTest, OnArrivalItReportsTheCellThenHitsItsBlockIfAnyAndReturnsToThePool) {
  for (const bool IsEmpty : {false, true}) {
    SCOPED_TRACE(IsEmpty ? "empty cell" : "cell with a block");
    // The first pass leaves the block in place, since the hit callback only writes to the journal,
    // so the second pass has to clear the cell itself.
    if (IsEmpty) {
      Clear(2, 2);
    }
    std::vector<std::string> journal;
    PFXArrow::Landing landing{
        [&](PBlockSlot& slot) { journal.push_back("report " + slot.gameObject().name()); },
        [&](PBlockItem& block) { journal.push_back("hit " + block.slot()->gameObject().name()); }};
    ASSERT_NE(PFXArrow::Create(&Cell(0, 0).gameObject(), &Cell(2, 2), landing), nullptr);
    EXPECT_GE(RunUntil([&] { return !journal.empty(); }), 1);
    const std::vector<std::string> expected =
        IsEmpty ? std::vector<std::string>{"report Slot_2_2"}
                : std::vector<std::string>{"report Slot_2_2", "hit Slot_2_2"};
    EXPECT_EQ(journal, expected);
    // No frames run after the landing, so the arrow must leave the board in the same frame in
    // which it reports.
    EXPECT_EQ(ShownEffects(), 0u);
  }
}

TEST(PFXFlightTest, EachStepGrowsByTheAccelerationAndTheFlightNeverOvershoots) {
  platform::World world;
  platform::GameObject& object = world.Create("Bullet");
  // Half a world unit to fly: steps of 0.05·k/60 world units pass 0.5 in the 35th frame.
  const platform::Vec3 target{0.5f * platform::kUnitsPerWorldUnit, 0, 0};
  PFXFlight flight(0.05f);
  int frames = 0;
  // The limit of 1000 ends the loop if the flight never arrives, so a broken step fails the test
  // instead of hanging it.
  while (!flight.Step(object.transform(), target, 1.0f / 60) && frames < 1000) {
    ++frames;
    EXPECT_LT(object.transform().position().x, target.x);
  }
  // Only steps that did not arrive are counted, hence the + 1. After 34 steps the sum is 0.05/60 ·
  // 595 ≈ 0.496, still short of 0.5; after 35 it is 0.05/60 · 630 = 0.525, so the last step has to
  // be cut to end exactly on the target.
  EXPECT_EQ(frames + 1, 35);
  EXPECT_EQ(object.transform().position(), target);
  EXPECT_NEAR(flight.step(), 35 * 0.05f / 60, 1e-6f);
}

TEST(PFXFlightTest, AFlightThatStartsOnItsTargetArrivesAtOnce) {
  platform::World world;
  platform::GameObject& object = world.Create("Arrow");
  object.transform().SetLocalPosition({10, 20, 0});
  PFXFlight flight(0.05f);
  EXPECT_TRUE(flight.Step(object.transform(), {10, 20, 0}, 1.0f / 60));
  EXPECT_EQ(object.transform().position(), (platform::Vec3{10, 20, 0}));
}

}  // namespace
