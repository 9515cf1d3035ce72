/*
 * Builds the opening board of a stage as a square grid of cell type names, with walls, conveyor
 * links, warps and targets kept in lists beside it, and prints it as level source text. Make cuts
 * the shape first, since the Add methods look at which cells exist. Place then swaps plain BLOCK
 * cells for other types, avoiding targets and, for types that never fall, links and warps, so
 * those belong before it. ColourPets comes after Place, because it turns BLOCK cells into coloured
 * pets that Place no longer accepts. Random choices come from the Random passed in, so an equal
 * seed and equal calls give an equal board.
 */
#include "tools/StageBoard.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>

#include "puzzle/PBlockRules.h"
#include "tools/LevelNames.h"

namespace {

// The grid holds these texts as they are printed. BLOCK also marks a cell as still available:
// Place overwrites and ColourPets colours no other type.
constexpr const char* kHole = ".";
constexpr const char* kBlock = "BLOCK";

// Cell types that never fall: below them a column is only refilled from the side.
const std::set<std::string, std::less<>> kBlocking = {
    "ROCK", "ICE",   "RANDOM_BOX",   "BOARD_BOX", "BOARD_2BOX", "BOARD_GRILL", "BOX",
    "BOX2", "GRILL", "WATER_BOTTLE", "ZOMBIE1",   "ZOMBIE2",    "ZOMBIE3",
};

// A line is three neighbouring cells of a row or a column that all hold pets that match.
using Line = std::array<std::size_t, 3>;

// The colours of the opening board while the plain pets are coloured: kNone for a hole or a block
// that never matches, kDrawn where the game draws the colour, kOpen for a plain pet not yet
// coloured, else the chosen colour.
constexpr int kNone = 0;
// The special values are zero or below and chosen colours start at 1, so a test for > 0 picks out
// exactly the chosen ones.
constexpr int kDrawn = -1;
constexpr int kOpen = -2;

// A cell type's colour on the opening board: a plain pet of a chosen colour (PET1 to PET6), a
// plain pet still to colour (BLOCK), one that matches in a colour the game draws, or none.
int ColourOf(std::string_view type) {
  // Tested before the rule lookup, so that a plain pet comes out as open and not as drawn by the
  // game.
  if (type == kBlock) {
    return kOpen;
  }
  if (type.size() == 4 && type.starts_with("PET") && type[3] >= '1' && type[3] <= '6') {
    return type[3] - '0';
  }
  const std::optional<std::int32_t> value = LevelNames::CellType(type);
  return type != kHole && value &&
                 PBlockRules::EnableMatching(static_cast<PMapData::E_TYPE>(*value))
             ? kDrawn
             : kNone;
}

// Whether the line can never be of one colour: two of its cells have different chosen colours.
bool IsBroken(const std::vector<int>& colours, const Line& line) {
  // All three pairs are compared, since the middle cell may have no chosen colour: 1, kDrawn, 2 is
  // broken, while 1, kDrawn, 1 is not.
  for (std::size_t i = 0; i < line.size(); ++i) {
    for (std::size_t j = i + 1; j < line.size(); ++j) {
      const int a = colours[line[i]];
      const int b = colours[line[j]];
      if (a > 0 && b > 0 && a != b) {
        return true;
      }
    }
  }
  return false;
}

// Whether the line is three pets of one chosen colour.
bool IsLined(const std::vector<int>& colours, const Line& line) {
  // Without the test for > 0, three cells of kDrawn would be equal and count as lined up.
  const int colour = colours[line[0]];
  return colour > 0 && colours[line[1]] == colour && colours[line[2]] == colour;
}

std::string CellText(StageBoard::Cell cell) {
  return std::to_string(cell.first) + "," + std::to_string(cell.second);
}

}  // namespace

// Seeds the generator with the 64-bit FNV-1a hash of the name, which, unlike std::hash, gives the
// same value with every standard library. The cast to unsigned char keeps bytes above 127 from
// being sign-extended.
StageBoard::Random StageBoard::Random::ForName(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return Random(hash);
}

// One step of the SplitMix64 generator, reduced to the range 0 to bound - 1. A bound of 0 gives 0
// but still advances the state.
std::uint64_t StageBoard::Random::Below(std::uint64_t bound) {
  m_state += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = m_state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return bound == 0 ? 0 : z % bound;
}

StageBoard::StageBoard(int size)
    : m_size(size), m_grid(static_cast<std::size_t>(size * size), kBlock) {}

// Returns nothing for a size outside 4 to 9 or an unknown shape name.
std::optional<StageBoard> StageBoard::Make(std::string_view shape, int size) {
  if (size < 4 || size > 9) {
    return std::nullopt;
  }
  const int n = size;
  const bool odd = n % 2 == 1;
  // Distances from the centre in half cells, and from the nearest edge in cells.
  using Rule = std::function<bool(int dx2, int dy2, int ex, int ey, int y)>;
  // Each rule answers whether a position is a hole. Half cells keep the centre exact: on size 7
  // the middle column has dx2 0, on size 6 the two middle columns have dx2 1, hence the odd and
  // even limits. On size 7 "diamond" cuts where dx2 + dy2 > 8, so the top row keeps columns 2 to
  // 4, and "funnel" cuts one cell from each end of row 5 and two from row 6.
  const std::map<std::string_view, Rule> holes = {
      {"square", [](int, int, int, int, int) { return false; }},
      {"corners", [](int, int, int ex, int ey, int) { return ex == 0 && ey == 0; }},
      {"bevel", [](int, int, int ex, int ey, int) { return ex + ey < 2; }},
      {"plus", [n](int, int, int ex, int ey, int) { return ex < n / 3 && ey < n / 3; }},
      {"diamond", [n](int dx2, int dy2, int, int, int) { return dx2 + dy2 > n + 1; }},
      {"ring", [odd](int dx2, int dy2, int, int, int) { return dx2 <= (odd ? 0 : 1) && dy2 <= 2; }},
      {"hourglass", [](int, int dy2, int ex, int, int) { return ex == 0 && dy2 <= 2; }},
      {"funnel", [n](int, int, int ex, int, int y) { return ex < y - (n - 3); }},
      {"arch",
       [n, odd](int dx2, int, int, int, int y) { return y >= n - 2 && dx2 <= (odd ? 2 : 1); }},
      {"gap", [n](int dx2, int dy2, int, int, int) { return dy2 <= 1 && dx2 <= n / 3; }},
      {"split", [odd](int dx2, int, int, int, int) { return dx2 <= (odd ? 0 : 1); }},
  };
  const auto rule = holes.find(shape);
  if (rule == holes.end()) {
    return std::nullopt;
  }
  StageBoard board(n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (rule->second(std::abs(2 * x - (n - 1)), std::abs(2 * y - (n - 1)), std::min(x, n - 1 - x),
                       std::min(y, n - 1 - y), y)) {
        board.m_grid[static_cast<std::size_t>(y * n + x)] = kHole;
      }
    }
  }
  return board;
}

// The bounds are tested before the grid is read, so callers may ask about neighbours beyond the
// edge.
bool StageBoard::IsCell(Cell cell) const {
  return cell.first >= 0 && cell.first < m_size && cell.second >= 0 && cell.second < m_size &&
         TypeAt(cell) != kHole;
}

// Cells are stored row by row: on size 7 the cell 2,3 is entry 23. The position must lie on the
// board, as nothing is tested here.
const std::string& StageBoard::TypeAt(Cell cell) const {
  return m_grid[static_cast<std::size_t>(cell.second * m_size + cell.first)];
}

int StageBoard::CellCount() const {
  return static_cast<int>(std::count_if(m_grid.begin(), m_grid.end(),
                                        [](const std::string& type) { return type != kHole; }));
}

int StageBoard::Count(const std::set<std::string, std::less<>>& types) const {
  return static_cast<int>(std::count_if(
      m_grid.begin(), m_grid.end(), [&](const std::string& type) { return types.contains(type); }));
}

// A column made only of holes gives m_size, a row that no cell has.
int StageBoard::TopOf(int x) const {
  for (int y = 0; y < m_size; ++y) {
    if (IsCell({x, y})) {
      return y;
    }
  }
  return m_size;
}

// A horizontal wall is stored under the cell above it and a vertical one under the cell to its
// left. Both helpers skip a wall unless there is a cell on each side of it.
bool StageBoard::AddWalls(std::string_view pattern) {
  const int n = m_size;
  const bool odd = n % 2 == 1;
  const auto hori = [&](int x, int y) {
    if (IsCell({x, y}) && IsCell({x, y + 1})) {
      m_wallHori.insert({x, y});
    }
  };
  const auto vert = [&](int x, int y) {
    if (IsCell({x, y}) && IsCell({x + 1, y})) {
      m_wallVert.insert({x, y});
    }
  };
  // Horizontal walls sit under every other cell, so each cell below one is refilled from the side.
  for (int i = 0; i < n; ++i) {
    const int d2 = std::abs(2 * i - (n - 1));
    const int edge = std::min(i, n - 1 - i);
    // On size 9 "shelf" walls columns 0, 2, 6 and 8 under row 3, and "ledge" walls columns 2, 4
    // and 6 under row 4. For "posts" i is a row: on size 7 rows 2 to 4 get a wall on both sides of
    // column 3.
    if (pattern == "shelf" && edge < n / 3 && edge % 2 == 0) {
      hori(i, n / 3);
    } else if (pattern == "ledge" && d2 <= n / 3 + 1 && d2 % 4 == (odd ? 0 : 3)) {
      hori(i, n / 2);
    } else if (pattern == "posts" && d2 <= 2) {
      vert(odd ? (n - 1) / 2 - 1 : n / 2 - 1, i);
      if (odd) {
        vert((n - 1) / 2, i);
      }
    }
  }
  // On a board without walls, an unknown pattern or one that found no fitting place gives false.
  return pattern == "none" || !m_wallHori.empty() || !m_wallVert.empty();
}

// A loop round the edge of the rectangle, clockwise.
void StageBoard::Loop(int x0, int y0, int width, int height) {
  const int x1 = x0 + width - 1;
  const int y1 = y0 + height - 1;
  // Each side stops before its last corner, which the next side starts from, so no link is
  // doubled. A 2 by 2 loop has four links and a 3 by 3 loop eight.
  for (int x = x0; x < x1; ++x) {
    m_conveyor.push_back({{x, y0}, {x + 1, y0}});
  }
  for (int y = y0; y < y1; ++y) {
    m_conveyor.push_back({{x1, y}, {x1, y + 1}});
  }
  for (int x = x1; x > x0; --x) {
    m_conveyor.push_back({{x, y1}, {x - 1, y1}});
  }
  for (int y = y1; y > y0; --y) {
    m_conveyor.push_back({{x0, y}, {x0, y - 1}});
  }
}

bool StageBoard::AddConveyor(std::string_view pattern) {
  const int n = m_size;
  if (pattern == "corners") {
    Loop(0, n - 2, 2, 2);
    Loop(n - 2, n - 2, 2, 2);
  } else if (pattern == "band") {
    Loop(0, n / 2 - 1, n, 2);
  } else if (pattern == "frame") {
    Loop(2, 2, n - 4, n - 4);
  } else {
    return pattern == "none";
  }
  // In a closed loop every cell starts one link, so testing the starts covers the ends as well.
  // When a hole is hit the links stay in the list, and the caller has to heed the result.
  return std::all_of(m_conveyor.begin(), m_conveyor.end(),
                     [&](const auto& link) { return IsCell(link.first); });
}

// Bridges each gap inside a column with a link from the cell above it to the next cell below.
// False means an unknown pattern or a board with no such gap.
bool StageBoard::AddWarps(std::string_view pattern) {
  if (pattern == "none") {
    return true;
  }
  if (pattern != "gaps") {
    return false;
  }
  for (int x = 0; x < m_size; ++x) {
    for (int y = 1; y < m_size; ++y) {
      if (IsCell({x, y - 1}) && !IsCell({x, y})) {
        int below = y;
        while (below < m_size && !IsCell({x, below})) {
          ++below;
        }
        // Holes that reach the bottom edge have no cell below to link to. With a hole at 3,3 only,
        // the link goes from 3,2 to 3,4.
        if (below < m_size) {
          m_warps.push_back({{x, y - 1}, {x, below}});
        }
      }
    }
  }
  return !m_warps.empty();
}

bool StageBoard::AddTargets(int count) {
  for (int i = 0; i < count; ++i) {
    // Spreads the targets evenly, rounding (i + 1) * (m_size - 1) / (count + 1) to the nearest
    // column in whole numbers. On size 7 two targets get 15 / 6 = 2 and 27 / 6 = 4.
    const int x = (2 * (i + 1) * (m_size - 1) + count + 1) / (2 * (count + 1));
    int y = m_size - 1;
    // Climbs from the bottom to the lowest cell of the column; y ends at -1 when the column has
    // none.
    while (y >= 0 && !IsCell({x, y})) {
      --y;
    }
    const Cell cell{x, y};
    // Two targets can round to the same column when there are many, and that fails too. Targets
    // added before the failure remain.
    if (y < 0 || std::find(m_targets.begin(), m_targets.end(), cell) != m_targets.end()) {
      return false;
    }
    m_targets.push_back(cell);
  }
  return true;
}

namespace {

// The plain pets' colours of one board, drawn cell by cell from the top row down.
class PetColouring {
 public:
  using Walls = std::set<StageBoard::Cell>;

  // Keeps references to the two wall sets, so they must outlive this object.
  PetColouring(int size, const std::vector<std::string>& grid, const Walls& wallVert,
               const Walls& wallHori)
      : m_size(size), m_wallVert(wallVert), m_wallHori(wallHori) {
    // The start colours have to be complete before the lines are built, because AddLine reads
    // them.
    for (const std::string& type : grid) {
      m_start.push_back(ColourOf(type));
    }
    m_linesOf.resize(grid.size());
    // Each line is added from its left or top cell, so it is recorded once.
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        AddLine(x, y, 1, 0);
        AddLine(x, y, 0, 1);
      }
    }
  }

  // Each plain pet takes, of the colours that leave the fewest lines that could be of one colour,
  // one drawn at random. Then each pet whose every line is broken by its other two cells is given
  // back to the game's draw, as long as the board keeps kMinMoves moves (or all it had).
  std::vector<int> Draw(int colours, StageBoard::Random& random) const {
    std::vector<int> colour = m_start;
    for (std::size_t cell = 0; cell < colour.size(); ++cell) {
      if (colour[cell] == kOpen) {
        colour[cell] = Choose(colour, cell, colours, random);
      }
    }
    const int keep = std::min(Moves(colour), StageBoard::kMinMoves);
    for (std::size_t cell = 0; cell < colour.size(); ++cell) {
      if (m_start[cell] != kOpen || !IsFreeToDraw(colour, cell)) {
        continue;
      }
      const int chosen = std::exchange(colour[cell], kDrawn);
      if (Moves(colour) < keep) {
        colour[cell] = chosen;
      }
    }
    return colour;
  }

  // The swaps of two neighbouring pets of chosen colours, with no wall between them, that line
  // up three pets of chosen colours.
  int Moves(std::vector<int> colour) const {
    int moves = 0;
    // Tries a swap with the right or lower neighbour only, which covers each pair once. The
    // colours are this method's own copy, so swapping in place leaves the caller's vector alone.
    const auto swap = [&](int x, int y, int dx, int dy, const Walls& walls) {
      if (x + dx >= m_size || y + dy >= m_size || walls.contains({x, y})) {
        return;
      }
      const std::size_t a = Index(x, y);
      const std::size_t b = Index(x + dx, y + dy);
      // Cells without a chosen colour cannot be counted on for a move, and swapping equal colours
      // changes nothing.
      if (colour[a] <= 0 || colour[b] <= 0 || colour[a] == colour[b]) {
        return;
      }
      std::swap(colour[a], colour[b]);
      // A swap that lines up pets at both ends is still one move.
      moves += IsLinedAt(colour, a) || IsLinedAt(colour, b) ? 1 : 0;
      std::swap(colour[a], colour[b]);
    };
    for (int y = 0; y < m_size; ++y) {
      for (int x = 0; x < m_size; ++x) {
        swap(x, y, 1, 0, m_wallVert);
        swap(x, y, 0, 1, m_wallHori);
      }
    }
    return moves;
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * m_size + x); }

  // Lines that leave the board or hold a cell that never matches are dropped. Walls play no part
  // here: they stop swaps, not matches.
  void AddLine(int x, int y, int dx, int dy) {
    if (x + 2 * dx >= m_size || y + 2 * dy >= m_size) {
      return;
    }
    const Line line = {Index(x, y), Index(x + dx, y + dy), Index(x + 2 * dx, y + 2 * dy)};
    if (std::any_of(line.begin(), line.end(),
                    [&](std::size_t cell) { return m_start[cell] == kNone; })) {
      return;
    }
    m_lines.push_back(line);
    for (std::size_t cell : line) {
      m_linesOf[cell].push_back(m_lines.size() - 1);
    }
  }

  // Uses the cell in colour as scratch space and leaves the last colour tried in it, so the caller
  // stores the result there. colours must be at least 1, or best has nothing to draw from.
  int Choose(std::vector<int>& colour, std::size_t cell, int colours,
             StageBoard::Random& random) const {
    std::vector<int> best;
    int fewest = 0;
    for (int c = 1; c <= colours; ++c) {
      colour[cell] = c;
      const int open = OpenLines(colour, cell);
      // A lower count restarts the list and an equal one joins it: counts of 1, 0, 0 for colours 1
      // to 3 leave 2 and 3 to draw from.
      if (best.empty() || open < fewest) {
        best.clear();
        fewest = open;
      }
      if (open == fewest) {
        best.push_back(c);
      }
    }
    return best[random.Below(best.size())];
  }

  // The lines through the cell that are settled (no plain pet left to colour) and not broken.
  int OpenLines(const std::vector<int>& colour, std::size_t cell) const {
    int open = 0;
    for (std::size_t line : m_linesOf[cell]) {
      const Line& cells = m_lines[line];
      // A line with a pet still to colour is passed over, because that later pet can break it. It
      // is judged when its last pet is chosen.
      const bool settled = std::none_of(cells.begin(), cells.end(),
                                        [&](std::size_t c) { return colour[c] == kOpen; });
      open += settled && !IsBroken(colour, cells) ? 1 : 0;
    }
    return open;
  }

  // Works on a copy with the cell set to drawn, so only the other two cells can break a line. A
  // cell on no line at all is free.
  bool IsFreeToDraw(const std::vector<int>& colour, std::size_t cell) const {
    std::vector<int> without = colour;
    without[cell] = kDrawn;
    return std::all_of(m_linesOf[cell].begin(), m_linesOf[cell].end(),
                       [&](std::size_t line) { return IsBroken(without, m_lines[line]); });
  }

  // Looking only at the cell's own lines is enough after a swap, as no other line through neither
  // swapped cell has changed.
  bool IsLinedAt(const std::vector<int>& colour, std::size_t cell) const {
    return std::any_of(m_linesOf[cell].begin(), m_linesOf[cell].end(),
                       [&](std::size_t line) { return IsLined(colour, m_lines[line]); });
  }

  int m_size;
  const Walls& m_wallVert;
  const Walls& m_wallHori;
  // Never changed after construction, so Draw can start afresh from it each time.
  std::vector<int> m_start;
  std::vector<Line> m_lines;
  // For each cell, the indexes in m_lines of the lines that run through it.
  std::vector<std::vector<std::size_t>> m_linesOf;
};

}  // namespace

// Draws up to 20 colourings, stops at the first with kMinMoves moves and otherwise keeps the one
// with the most.
void StageBoard::ColourPets(int colours, Random& random) {
  constexpr int kDraws = 20;
  const PetColouring colouring(m_size, m_grid, m_wallVert, m_wallHori);
  std::vector<int> best;
  // Starts below zero so that the first draw is kept even if it has no move, and best is filled
  // before it is read.
  int most = -1;
  for (int draw = 0; draw < kDraws && most < kMinMoves; ++draw) {
    std::vector<int> colour = colouring.Draw(colours, random);
    const int moves = colouring.Moves(colour);
    if (moves > most) {
      best = std::move(colour);
      most = moves;
    }
  }
  for (std::size_t cell = 0; cell < m_grid.size(); ++cell) {
    // Pets given back to the game have no positive colour and stay BLOCK in the grid.
    if (m_grid[cell] == kBlock && best[cell] > 0) {
      m_grid[cell] = "PET" + std::to_string(best[cell]);
    }
  }
}

// Tells whether a pet can arrive at the cell from the column top, a warp, or a fed cell in the row
// above. Unfed puts only real cells in fed, so neighbours off the board or in a hole fail without
// a test of their own.
bool StageBoard::IsFed(Cell cell, const std::set<Cell>& fed) const {
  const auto [x, y] = cell;
  if (y == TopOf(x)) {
    return true;  // the pet maker of the column
  }
  for (const auto& [entrance, exit] : m_warps) {
    if (exit == cell && fed.contains(entrance)) {
      return true;
    }
  }
  if (fed.contains({x, y - 1}) && !m_wallHori.contains({x, y - 1})) {
    return true;
  }
  // From the side above: the neighbour's right or left edge and its lower edge open.
  const bool left = fed.contains({x - 1, y - 1}) && !m_wallVert.contains({x - 1, y - 1}) &&
                    !m_wallHori.contains({x - 1, y - 1});
  // Vertical walls are stored by their left cell. For cell 3,4 the way from 4,3 crosses the wall
  // stored at 3,3, while the way from 2,3 crosses the one at 2,3.
  const bool right = fed.contains({x + 1, y - 1}) && !m_wallVert.contains({x, y - 1}) &&
                     !m_wallHori.contains({x + 1, y - 1});
  return left || right;
}

// Repeats passes over the board until one adds nothing, since a newly fed cell can feed others.
// fed only grows, so this ends. The result lists the remaining cells from the top row down.
std::vector<StageBoard::Cell> StageBoard::Unfed() const {
  std::set<Cell> fed;
  for (bool grew = true; grew;) {
    grew = false;
    for (int y = 0; y < m_size; ++y) {
      for (int x = 0; x < m_size; ++x) {
        if (IsCell({x, y}) && !fed.contains({x, y}) && IsFed({x, y}, fed)) {
          fed.insert({x, y});
          grew = true;
        }
      }
    }
  }
  std::vector<Cell> unfed;
  for (int y = 0; y < m_size; ++y) {
    for (int x = 0; x < m_size; ++x) {
      if (IsCell({x, y}) && !fed.contains({x, y})) {
        unfed.push_back({x, y});
      }
    }
  }
  return unfed;
}

// Accepts a plain pet cell that is not a target. A blocking type has further limits, because it
// stays where it is put.
bool StageBoard::IsFree(Cell cell, bool blocking) const {
  if (!IsCell(cell) || TypeAt(cell) != kBlock ||
      std::find(m_targets.begin(), m_targets.end(), cell) != m_targets.end()) {
    return false;
  }
  if (!blocking) {
    return true;
  }
  const auto touches = [&](const std::vector<std::pair<Cell, Cell>>& links) {
    return std::any_of(links.begin(), links.end(),
                       [&](const auto& link) { return link.first == cell || link.second == cell; });
  };
  // Keeps the top two rows of the column clear of blocking types, and any cell where a conveyor
  // link or warp starts or ends.
  return cell.second >= TopOf(cell.first) + 2 && !touches(m_conveyor) && !touches(m_warps);
}

// Lists the free cells in the order in which Place should try them. An unknown where gives an
// empty list, so nothing is placed.
std::vector<StageBoard::Cell> StageBoard::Candidates(std::string_view where, bool blocking,
                                                     Random& random) const {
  std::vector<Cell> cells;
  for (int y = 0; y < m_size; ++y) {
    for (int x = 0; x < m_size; ++x) {
      const bool aboveTarget = std::any_of(m_targets.begin(), m_targets.end(),
                                           [x](const Cell& target) { return target.first == x; });
      // For "above" only columns with a target count; AddTargets picks the lowest cell of a
      // column, so the free cells there lie above it.
      if (IsFree({x, y}, blocking) && (where != "above" || aboveTarget)) {
        cells.push_back({x, y});
      }
    }
  }
  const int n = m_size;
  const auto order = [&](auto key) {
    // The sort is stable, so ties keep the row by row order. On size 7 "bottom" tries 3,6 first,
    // then 2,6 before 4,6.
    std::stable_sort(cells.begin(), cells.end(),
                     [&](const Cell& a, const Cell& b) { return key(a) < key(b); });
  };
  const auto dx2 = [n](const Cell& c) { return std::abs(2 * c.first - (n - 1)); };
  const auto dy2 = [n](const Cell& c) { return std::abs(2 * c.second - (n - 1)); };
  if (where == "scatter") {
    // A Fisher-Yates shuffle: each step swaps the last open position with a random one up to and
    // including itself.
    for (std::size_t i = cells.size(); i > 1; --i) {
      std::swap(cells[i - 1], cells[random.Below(i)]);
    }
  } else if (where == "bottom") {
    order([&](const Cell& c) { return std::tuple(-c.second, dx2(c)); });
  } else if (where == "top" || where == "above") {
    order([&](const Cell& c) { return std::tuple(c.second, dx2(c)); });
  } else if (where == "middle") {
    order([&](const Cell& c) { return std::tuple(dx2(c) + dy2(c), c.second); });
  } else if (where == "sides") {
    order([&](const Cell& c) { return std::tuple(-dx2(c), -c.second); });
  } else {
    cells.clear();
  }
  return cells;
}

// Looks at the six lines through the cell, three in each direction. The cell is not apart if one
// of them has no hole or unmatchable cell and already holds a piece whose colour the game draws.
// With such a piece at 5,3 and a pet at 4,3, cell 3,3 is refused; with a hole at 4,3 that line
// does not count.
bool StageBoard::IsApart(Cell cell) const {
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
    for (int start = -2; start <= 0; ++start) {
      int drawn = 0;
      bool matching = true;
      for (int i = start; i < start + 3; ++i) {
        const Cell other{cell.first + i * dx, cell.second + i * dy};
        const int colour = IsCell(other) ? ColourOf(TypeAt(other)) : kNone;
        matching = matching && (colour != kNone || other == cell);
        drawn += other != cell && colour == kDrawn ? 1 : 0;
      }
      if (matching && drawn > 0) {
        return false;
      }
    }
  }
  return true;
}

// Returns how many pieces were placed, which is less than count when the fitting cells run out.
int StageBoard::Place(std::string_view type, int count, std::string_view where, Random& random) {
  const bool blocking = kBlocking.contains(type);
  // The list is made once, before anything is put down. The fits test is therefore repeated for
  // each cell, which rules out cells filled since.
  const std::vector<Cell> candidates = Candidates(where, blocking, random);
  int left = count;
  const auto put = [&](Cell cell) {
    m_grid[static_cast<std::size_t>(cell.second * m_size + cell.first)] = std::string(type);
    --left;
  };
  const auto unput = [&](Cell cell) {
    // Restoring BLOCK is right because IsFree accepted the cell only while it was BLOCK.
    m_grid[static_cast<std::size_t>(cell.second * m_size + cell.first)] = kBlock;
    ++left;
  };
  // One pass over the candidates in mirrored pairs, on the cells that fit; then at most one
  // without its mirror, the first that still fits.
  const auto pass = [&](const std::function<bool(Cell)>& fits) {
    for (const Cell& cell : candidates) {
      const Cell mirror{m_size - 1 - cell.first, cell.second};
      if (left == 0 || !fits(cell)) {
        continue;
      }
      // The cell is filled before its mirror is tested, so that fits sees it. On size 7 cells 2,y
      // and 4,y can share a line, and IsApart then refuses the mirror and the first piece is taken
      // back. A cell in the middle column is its own mirror and goes down alone.
      put(cell);
      if (mirror != cell && !(left >= 1 && fits(mirror))) {
        unput(cell);
      } else if (mirror != cell) {
        put(mirror);
      }
    }
    // Searches from the start again, since a cell passed over for lack of a mirror may serve
    // alone. With a count of 3, one pair leaves 1 piece for this step.
    const auto single = std::find_if(candidates.begin(), candidates.end(), fits);
    if (left > 0 && single != candidates.end()) {
      put(*single);
    }
  };
  // A type whose colour the game draws first takes cells where it shares no line with another,
  // so that the plain pets' colours can break every line.
  if (ColourOf(type) == kDrawn) {
    pass([&](Cell cell) { return IsFree(cell, blocking) && IsApart(cell); });
  }
  // Places whatever is left without regard to shared lines; when nothing is left this pass changes
  // nothing.
  pass([&](Cell cell) { return IsFree(cell, blocking); });
  return count - left;
}

// Writes the settings before the grid and leaves out the line of an empty list. Cells read like
// "wallHori = 0,2 6,2" and links like "foot = 0,5>1,5".
std::string StageBoard::SourceLines() const {
  std::string text;
  const auto cells = [&](const char* key, const auto& list) {
    if (list.empty()) {
      return;
    }
    text += key;
    text += " =";
    for (const Cell& cell : list) {
      text += " " + CellText(cell);
    }
    text += "\n";
  };
  const auto links = [&](const char* key, const std::vector<std::pair<Cell, Cell>>& list) {
    if (list.empty()) {
      return;
    }
    text += key;
    text += " =";
    for (const auto& link : list) {
      text += " " + CellText(link.first) + ">" + CellText(link.second);
    }
    text += "\n";
  };
  cells("wallHori", m_wallHori);
  cells("wallVert", m_wallVert);
  cells("missionDst", m_targets);
  links("foot", m_conveyor);
  links("warp", m_warps);
  text += "\ngrid:\n";
  // The longest type name of each column sets its width, so the columns of the printed grid line
  // up.
  std::vector<std::size_t> widths(static_cast<std::size_t>(m_size), 0);
  for (std::size_t i = 0; i < m_grid.size(); ++i) {
    std::size_t& width = widths[i % widths.size()];
    width = std::max(width, m_grid[i].size());
  }
  for (int y = 0; y < m_size; ++y) {
    std::string row;
    for (int x = 0; x < m_size; ++x) {
      const std::string& type = TypeAt({x, y});
      row += type;
      if (x + 1 < m_size) {
        // Pads to the column width plus one space: in a column five wide "." gets five spaces. The
        // width is the column's maximum, so the subtraction cannot go below zero, and the last
        // column gets no trailing spaces.
        row += std::string(widths[static_cast<std::size_t>(x)] - type.size() + 1, ' ');
      }
    }
    text += row + "\n";
  }
  return text;
}
