#include "tools/StageBoard.h"

#include <gtest/gtest.h>

namespace {

std::string Grid(const StageBoard& board) {
  const std::string lines = board.SourceLines();
  return lines.substr(lines.find("grid:\n") + 6);
}

TEST(StageBoardTest, ShapesAreMirroredAndEveryCellCanBeRefilled) {
  const char* const shapes[] = {"square", "corners",   "bevel",  "plus", "diamond",
                                "ring",   "hourglass", "funnel", "arch", "split"};
  for (const char* shape : shapes) {
    for (int size = 6; size <= 9; ++size) {
      const std::optional<StageBoard> board = StageBoard::Make(shape, size);
      ASSERT_TRUE(board.has_value()) << shape;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          EXPECT_EQ(board->IsCell({x, y}), board->IsCell({size - 1 - x, y})) << shape << size;
        }
      }
      EXPECT_TRUE(board->Unfed().empty()) << shape << " " << size;
    }
  }
  EXPECT_FALSE(StageBoard::Make("heart", 8));
  EXPECT_FALSE(StageBoard::Make("square", 10));
}

TEST(StageBoardTest, AGapNeedsItsWarps) {
  std::optional<StageBoard> board = StageBoard::Make("gap", 9);
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(board->Unfed(), (std::vector<StageBoard::Cell>{{4, 5}}))
      << "under the middle of the gap nothing falls from the side";
  ASSERT_TRUE(board->AddWarps("gaps"));
  EXPECT_TRUE(board->Unfed().empty());
  EXPECT_NE(board->SourceLines().find("warp = 3,3>3,5 4,3>4,5 5,3>5,5\n"), std::string::npos);
  EXPECT_FALSE(StageBoard::Make("square", 9)->AddWarps("gaps")) << "no gap to warp over";
}

TEST(StageBoardTest, PatternsFitTheBoardOrAreRefused) {
  std::optional<StageBoard> board = StageBoard::Make("square", 8);
  ASSERT_TRUE(board->AddWalls("shelf"));
  ASSERT_TRUE(board->AddConveyor("corners"));
  ASSERT_TRUE(board->AddTargets(2));
  EXPECT_TRUE(board->Unfed().empty());
  const std::string lines = board->SourceLines();
  EXPECT_NE(lines.find("wallHori = 0,2 7,2\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("missionDst = 2,7 5,7\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("foot = 0,6>1,6 1,6>1,7 1,7>0,7 0,7>0,6 6,6>7,6 7,6>7,7 7,7>6,7 6,7>6,6"),
            std::string::npos)
      << lines;
  EXPECT_FALSE(StageBoard::Make("corners", 8)->AddConveyor("corners")) << "a corner is a hole";
  EXPECT_FALSE(StageBoard::Make("square", 8)->AddWalls("stairs"));
  EXPECT_FALSE(StageBoard::Make("split", 9)->AddTargets(1)) << "the middle column is a hole";
}

// Types that never fall keep out of the top two cells of a column and off targets; pairs are
// mirrored, an odd count puts one in the middle column.
TEST(StageBoardTest, PlacesInMirroredPairs) {
  std::optional<StageBoard> board = StageBoard::Make("square", 5);
  ASSERT_TRUE(board->AddTargets(1));
  StageBoard::Random random(7);
  EXPECT_EQ(board->Place("BOX", 3, "bottom", random), 3);
  EXPECT_EQ(board->Place("VACCINE", 1, "above", random), 1);
  EXPECT_EQ(board->Place("ICE", 20, "top", random), 11) << "only the free cells below row 1";
  EXPECT_EQ(Grid(*board),
            "BLOCK BLOCK VACCINE BLOCK BLOCK\n"
            "BLOCK BLOCK BLOCK   BLOCK BLOCK\n"
            "ICE   ICE   ICE     ICE   ICE\n"
            "ICE   ICE   BOX     ICE   ICE\n"
            "ICE   BOX   BLOCK   BOX   ICE\n");
  EXPECT_EQ(board->Count({"BOX", "ICE"}), 14);
  EXPECT_EQ(board->Place("ICE", 1, "nowhere", random), 0);
}

}  // namespace
