#include "tools/StageBoard.h"

#include <gtest/gtest.h>

#include <sstream>

#include "puzzle/PBlockRules.h"
#include "tools/LevelNames.h"

namespace {

std::string Grid(const StageBoard& board) {
  const std::string lines = board.SourceLines();
  return lines.substr(lines.find("grid:\n") + 6);
}

// The cell types of the board's grid, y * size + x.
std::vector<std::string> Cells(const StageBoard& board) {
  std::istringstream words(Grid(board));
  std::vector<std::string> cells;
  for (std::string word; words >> word;) {
    cells.push_back(word);
  }
  return cells;
}

bool IsChosen(const std::string& type) {
  return type.size() == 4 && type.starts_with("PET");
}

// A cell in lines: a pet of any colour, a pet under a board or a grill, a special, a role pet.
bool IsMatching(const std::string& type) {
  const std::optional<std::int32_t> value = LevelNames::CellType(type);
  return value && PBlockRules::EnableMatching(static_cast<PMapData::E_TYPE>(*value));
}

// Every line of three neighbouring matching cells in a row or a column, as its three types.
std::vector<std::vector<std::string>> Lines(const StageBoard& board) {
  const std::vector<std::string> cells = Cells(board);
  const int n = board.size();
  std::vector<std::vector<std::string>> lines;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        std::vector<std::string> line;
        for (int i = 0; i < 3 && x + i * dx < n && y + i * dy < n; ++i) {
          const std::string& type = cells[static_cast<std::size_t>((y + i * dy) * n + x + i * dx)];
          if (type != "." && IsMatching(type)) {
            line.push_back(type);
          }
        }
        if (line.size() == 3) {
          lines.push_back(line);
        }
      }
    }
  }
  return lines;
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

// The swaps of two neighbouring pets of chosen colours that line up three of them (the boards
// here have no walls).
int Moves(const StageBoard& board) {
  std::vector<std::string> cells = Cells(board);
  const int n = board.size();
  const auto at = [&](int x, int y) -> const std::string& {
    static const std::string outside = ".";
    return x < 0 || y < 0 || x >= n || y >= n ? outside
                                              : cells[static_cast<std::size_t>(y * n + x)];
  };
  const auto lined = [&](int x, int y) {
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
      for (int start = -2; start <= 0; ++start) {
        const std::string& first = at(x + start * dx, y + start * dy);
        bool same = IsChosen(first);
        for (int i = 1; i < 3; ++i) {
          same = same && at(x + (start + i) * dx, y + (start + i) * dy) == first;
        }
        if (same) {
          return true;
        }
      }
    }
    return false;
  };
  int moves = 0;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        std::string& a = cells[static_cast<std::size_t>(y * n + x)];
        if (x + dx >= n || y + dy >= n || !IsChosen(a)) {
          continue;
        }
        std::string& b = cells[static_cast<std::size_t>((y + dy) * n + x + dx)];
        if (!IsChosen(b) || a == b) {
          continue;
        }
        std::swap(a, b);
        moves += lined(x, y) || lined(x + dx, y + dy) ? 1 : 0;
        std::swap(a, b);
      }
    }
  }
  return moves;
}

// The plain pets get colours of their own so that no line can be of one colour at the start,
// whatever the game draws elsewhere: every line with at most one cell of a drawn colour (a pet
// under a board or a grill, a special, or a plain pet left to the game's draw) holds two pets of
// different chosen colours. Pets of a drawn colour crowded into lines of their own are the only
// lines left to chance. The player has moves among the chosen colours.
TEST(StageBoardTest, ColouredPetsLeaveNoLineAtTheStart) {
  struct Case {
    const char* shape;
    int size;
    int colours;
    std::vector<std::pair<const char*, int>> placed;  // in the middle
  };
  const Case cases[] = {
      {"square", 6, 4, {}},
      {"square", 9, 6, {}},
      {"plus", 6, 5, {}},  // few moves: a pet goes back to the game's draw only where none is lost
      {"square", 7, 4, {{"Special_Vert", 3}, {"ICE", 6}}},
      {"plus", 9, 5, {{"GRILL", 8}, {"ZOMBIE1", 1}}},
      {"bevel", 8, 4, {{"BOARD", 24}}},
  };
  for (const Case& c : cases) {
    std::optional<StageBoard> board = StageBoard::Make(c.shape, c.size);
    StageBoard::Random random(11);
    for (const auto& [type, count] : c.placed) {
      ASSERT_EQ(board->Place(type, count, "middle", random), count) << type;
    }
    board->ColourPets(c.colours, random);
    EXPECT_GE(Moves(*board), StageBoard::kMinMoves) << c.shape << c.size << "\n" << Grid(*board);
    int left = 0;
    for (const std::vector<std::string>& line : Lines(*board)) {
      std::vector<std::string> chosen;
      std::copy_if(line.begin(), line.end(), std::back_inserter(chosen), IsChosen);
      if (chosen.size() < 2) {
        ++left;
        continue;
      }
      EXPECT_FALSE(chosen.size() == 3 && chosen[0] == chosen[1] && chosen[1] == chosen[2])
          << c.shape << c.size << ": " << chosen[0] << " three times\n"
          << Grid(*board);
      EXPECT_TRUE(chosen.size() == 3 || chosen[0] != chosen[1])
          << c.shape << c.size << ": " << chosen[0] << " twice beside a drawn colour\n"
          << Grid(*board);
    }
    if (c.placed.empty()) {
      EXPECT_EQ(left, 0) << c.shape << c.size << "\n" << Grid(*board);
      const std::vector<std::string> cells = Cells(*board);
      EXPECT_NE(std::find(cells.begin(), cells.end(), "BLOCK"), cells.end())
          << c.shape << c.size << ": a plain pet is left to the game's draw where it can be\n"
          << Grid(*board);
    }
  }
}

// A type whose colour the game draws takes cells that share no line with another of a drawn
// colour while there are such cells, and crowds together only when there are none left.
TEST(StageBoardTest, PetsOfADrawnColourKeepApart) {
  std::optional<StageBoard> board = StageBoard::Make("square", 9);
  StageBoard::Random random(3);
  ASSERT_EQ(board->Place("BOARD", 10, "middle", random), 10);
  ASSERT_EQ(board->Place("Special_Bomb", 2, "middle", random), 2);
  ASSERT_EQ(board->Place("ICE", 6, "middle", random), 6);
  for (const std::vector<std::string>& line : Lines(*board)) {
    EXPECT_GE(std::count(line.begin(), line.end(), "BLOCK"), 2) << Grid(*board);
  }
  EXPECT_EQ(board->Place("GRILL", 40, "bottom", random), 40) << "crowded when nothing else fits";
  EXPECT_EQ(board->Count({"GRILL"}), 40);
}

}  // namespace
