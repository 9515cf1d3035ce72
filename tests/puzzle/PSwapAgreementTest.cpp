#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"

namespace {

using E = PMapData::E_TYPE;

// Every cell type that becomes a block: pets, specials, role pets, obstacles, mission objects and
// zombies.
std::vector<E> BlockKinds() {
  std::vector<E> kinds;
  for (int value = 0; value < static_cast<int>(E::TOTAL); ++value) {
    if (PMapData::HasBlockKind(static_cast<E>(value))) {
      kinds.push_back(static_cast<E>(value));
    }
  }
  return kinds;
}

std::string Code(E type) {
  return "#" + std::to_string(static_cast<int>(type));
}

class PSwapAgreementTest : public LevelFixture {
 protected:
  PMapData Level(std::string_view grid) {
    PMapData map = LevelFixture::Level(grid);
    map.header.petCnt = 6;
    map.petCount = 6;
    map.header.zomebieHP = {3, 3, 3};
    return map;
  }

  // The hint finder on a board of nothing but the two blocks side by side: whether it offers
  // their swap (and nothing else, as there is nothing else).
  bool Hinted(E a, E b) {
    Build(Level(Code(a) + " " + Code(b)));
    const auto& hints = board().SearchHint();
    for (const auto& hint : hints) {
      EXPECT_EQ(hint.size(), 2u);
      EXPECT_TRUE(PSlotListHas(hint, board().FindSlot(0, 0)));
      EXPECT_TRUE(PSlotListHas(hint, board().FindSlot(1, 0)));
    }
    return !hints.empty();
  }

  // The level in play with the two blocks side by side, cut off by holes from pets that keep a
  // hint of their own so that the level waits for input: whether the player's drag of the first
  // onto the second is kept, that is, spends a move.
  bool Kept(E a, E b) {
    Start(
        Level(". . . 1 2 3\n"
              ". . . 4 5 1\n" +
              Code(a) + " " + Code(b) + " . 1 1 4"));
    if (!play().waitingForInput()) {
      ADD_FAILURE() << "the level does not wait for input";
      return false;
    }
    const int before = play().moveLimit();
    Drag(0, 2, 1, 2);
    Frames(2);
    for (int frame = 0; frame < kFrameBudget; ++frame) {
      if (play().moveLimit() != before || play().waitingForInput() || play().IsLevelOver()) {
        break;
      }
      Frames(1);
    }
    return play().moveLimit() != before;
  }
};

// The hint finder offers the swap of two neighbours exactly when the game takes it and the swap
// does something on a board where it lines nothing up: a refused or undone swap is never a hint,
// and a swap that fires specials on its own always is.
TEST_F(PSwapAgreementTest, TheHintFinderOffersExactlyTheSwapsTheGameKeeps) {
  const std::vector<E> kinds = BlockKinds();
  ASSERT_EQ(kinds.size(), 43u);
  int offered = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    for (std::size_t j = 0; j < kinds.size(); ++j) {
      const E a = kinds[i];
      const E b = kinds[j];
      SCOPED_TRACE(testing::Message()
                   << "types " << static_cast<int>(a) << " and " << static_cast<int>(b));
      const bool hinted = Hinted(a, b);
      EXPECT_EQ(hinted, Kept(a, b));
      offered += hinted ? 1 : 0;
    }
  }
  EXPECT_GT(offered, 0);
}

// A unicorn beside a vaccine is no move: the level does not sit waiting with that hint, it
// shuffles and, with nothing to shuffle into a move, fails.
TEST_F(PSwapAgreementTest, AUnicornBesideAVaccineAloneIsNoMoveAndTheLevelEnds) {
  Start(Level(Code(E::Special_Unicorn) + " " + Code(E::VACCINE) + " 1"));
  EXPECT_TRUE(play().IsLevelOver());
  EXPECT_FALSE(play().waitingForInput());
}

}  // namespace
