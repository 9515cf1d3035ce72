#include "puzzle/PMapValidator.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <numeric>
#include <utility>

#include "puzzle/PMapData.h"

namespace {

using Cell = std::pair<std::int32_t, std::int32_t>;
using Type = PMapData::E_TYPE;

std::string CellText(Cell cell) {
  return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")";
}

class Checker {
 public:
  explicit Checker(const PMapData& map) : m_map(map), m_size(map.header.tileCnt) {}

  std::vector<std::string> Run() {
    CheckHeaderValues();
    CheckLengths();
    if (m_errors.empty()) {
      CheckCells();
      CheckZombies();
      CheckTail();
      CheckLinks();
      CheckRefillChains();
    }
    return std::move(m_errors);
  }

  std::vector<std::string> SkippedWarps() const {
    std::vector<std::string> skipped;
    for (const Tile& link : m_map.tilesLink) {
      const Cell from{link.x, link.y};
      const Cell to{link.linkX, link.linkY};
      if (static_cast<Type>(link.val) == Type::WARP && !IsAppliedLink(link)) {
        skipped.push_back("warp from " + CellText(from) + " to " + CellText(to) +
                          " names a hole or a cell off the board");
      }
    }
    return skipped;
  }

 private:
  // The text is only made for a broken rule.
  template <typename Text>
  void Require(bool condition, Text&& text) {
    if (!condition) {
      m_errors.push_back(text());
    }
  }

  void CheckHeaderValues() {
    const MapFileHeader& header = m_map.header;
    Require(m_size >= 1 && m_size <= PMapData::kMaxSize, [&] {
      return std::string("tileCnt " + std::to_string(m_size) + " is not between 1 and 9");
    });
    Require(header.petCnt >= 2 && header.petCnt <= 6, [&] {
      return std::string("petCnt " + std::to_string(header.petCnt) + " is not between 2 and 6");
    });
    Require(header.moveCnt >= 1, [&] {
      return std::string("moveCnt " + std::to_string(header.moveCnt) + " is below 1");
    });
    Require(header.score >= 1,
            [&] { return std::string("score " + std::to_string(header.score) + " is below 1"); });
    Require(m_map.bombTimer.bombTimerMin <= m_map.bombTimer.bombTimerMax,
            [&] { return std::string("bombTimerMin is above bombTimerMax"); });
    for (EMission mission : header.missionType) {
      const auto value = static_cast<std::int32_t>(mission);
      Require(IsMissionMember(value), [&] {
        return std::string("missionType " + std::to_string(value) + " is no mission");
      });
    }
  }

  void CheckLength(std::size_t actual, std::size_t expected, const char* name) {
    Require(actual == expected, [&] {
      return std::string(std::string(name) + " has " + std::to_string(actual) +
                         " entries instead of " + std::to_string(expected));
    });
  }

  void CheckLengths() {
    const MapFileHeader& header = m_map.header;
    CheckLength(header.step.size(), 3, "step");
    CheckLength(header.missionType.size(), 3, "missionType");
    CheckLength(header.missionCnt.size(), 3, "missionCnt");
    CheckLength(header.isSpecialPet.size(), 5, "isSpecialPet");
    CheckLength(header.specialPetCnt.size(), 5, "specialPetCnt");
    CheckLength(header.isStartPoint.size(), 9, "isStartPoint");
    CheckLength(header.zomebieHP.size(), 3, "zomebieHP");
    CheckLength(header.zombiePeriod.size(), 3, "zombiePeriod");
    CheckLength(m_map.extSetting.booster.size(), ExtSetting::kBoosterSlots, "booster");
    CheckLength(m_map.extSetting.counter.size(), ExtSetting::kCounterCount, "counter");
    if (m_size >= 1 && m_size <= PMapData::kMaxSize) {
      const auto needed = static_cast<std::size_t>((m_size - 1) * PMapData::kTileStride + m_size);
      Require(m_map.tiles.size() >= needed, [&] {
        return std::string("tiles has " + std::to_string(m_map.tiles.size()) +
                           " entries; the board needs " + std::to_string(needed));
      });
    }
  }

  bool OnBoard(Cell cell) const {
    return cell.first >= 0 && cell.first < m_size && cell.second >= 0 && cell.second < m_size;
  }
  Type TypeAt(Cell cell) const {
    return static_cast<Type>(m_map.tiles[cell.second * PMapData::kTileStride + cell.first].val);
  }
  bool IsCell(Cell cell) const { return OnBoard(cell) && TypeAt(cell) != Type::NONE; }
  // The board applies a link entry only when both of its cells are cells of the board.
  bool IsAppliedLink(const Tile& link) const {
    return IsCell({link.x, link.y}) && IsCell({link.linkX, link.linkY});
  }

  void CheckCells() {
    for (std::int32_t y = 0; y < m_size; ++y) {
      for (std::int32_t x = 0; x < m_size; ++x) {
        const Type type = TypeAt({x, y});
        Require(type == Type::NONE || PMapData::HasBlockKind(type), [&] {
          return std::string("cell " + CellText({x, y}) + " has type " +
                             std::to_string(static_cast<std::int32_t>(type)) +
                             ", which is no block");
        });
      }
    }
  }

  // Zombies of a kind need hit points when the board or the pet makers have them; one pass over
  // the board finds the kinds it holds.
  void CheckZombies() {
    constexpr std::array<Type, 3> kZombies = {Type::ZOMBIE1, Type::ZOMBIE2, Type::ZOMBIE3};
    std::array<bool, kZombies.size()> onBoard{};
    for (std::int32_t y = 0; y < m_size; ++y) {
      for (std::int32_t x = 0; x < m_size; ++x) {
        const Type type = TypeAt({x, y});
        for (std::size_t kind = 0; kind < kZombies.size(); ++kind) {
          onBoard[kind] = onBoard[kind] || type == kZombies[kind];
        }
      }
    }
    for (std::size_t kind = 0; kind < kZombies.size(); ++kind) {
      const bool present =
          m_map.extSetting.counter[static_cast<std::size_t>(kZombies[kind])] > 0 || onBoard[kind];
      Require(!present || m_map.header.zomebieHP[kind] >= 1, [&] {
        return std::string("zombies of kind " + std::to_string(kind + 1) + " have no hit points");
      });
    }
  }

  void CheckTail() {
    for (const MapFileTail& entry : m_map.tail) {
      const Cell cell{entry.missionDstX, entry.missionDstY};
      Require(IsCell(cell), [&] {
        return std::string("mission target " + CellText(cell) + " is not a cell of the board");
      });
    }
  }

  // Conveyor cells must form closed loops. Warp entries need no check: the board skips one that
  // names a hole or a cell off the board.
  void CheckLinks() {
    std::vector<const Tile*> conveyors;  // in the order of the list
    conveyors.reserve(m_map.tilesLink.size());
    for (const Tile& link : m_map.tilesLink) {
      if (static_cast<Type>(link.val) == Type::FOOT) {
        conveyors.push_back(&link);
      }
    }
    if (conveyors.empty()) {
      return;
    }
    const auto from = [&](std::size_t entry) {
      return Cell{conveyors[entry]->x, conveyors[entry]->y};
    };
    const auto to = [&](std::size_t entry) {
      return Cell{conveyors[entry]->linkX, conveyors[entry]->linkY};
    };
    // The entries sorted by their cell; where a cell is listed more than once the first entry
    // counts and the later ones are repeats.
    std::vector<std::size_t> byCell(conveyors.size());
    std::iota(byCell.begin(), byCell.end(), std::size_t{0});
    std::sort(byCell.begin(), byCell.end(), [&](std::size_t a, std::size_t b) {
      return std::pair(from(a), a) < std::pair(from(b), b);
    });
    std::vector<bool> repeated(conveyors.size());
    for (std::size_t i = 1; i < byCell.size(); ++i) {
      repeated[byCell[i]] = from(byCell[i]) == from(byCell[i - 1]);
    }
    for (std::size_t entry = 0; entry < conveyors.size(); ++entry) {
      Require(IsAppliedLink(*conveyors[entry]), [&] {
        return std::string("conveyor from " + CellText(from(entry)) + " to " + CellText(to(entry)) +
                           " names a hole or a cell off the board");
      });
      Require(!repeated[entry], [&] {
        return std::string("conveyor cell " + CellText(from(entry)) + " is listed twice");
      });
    }
    // In the order of their cells, each conveyor must lead to a conveyor cell that no conveyor
    // before it leads to.
    std::vector<bool> targeted(byCell.size());
    for (std::size_t entry : byCell) {
      if (repeated[entry]) {
        continue;
      }
      const auto target =
          std::lower_bound(byCell.begin(), byCell.end(), to(entry),
                           [&](std::size_t other, const Cell& cell) { return from(other) < cell; });
      const bool isConveyor = target != byCell.end() && from(*target) == to(entry);
      bool first = false;
      if (isConveyor) {
        const auto place = static_cast<std::size_t>(target - byCell.begin());
        first = !targeted[place];
        targeted[place] = true;
      }
      Require(first, [&] {
        return std::string("conveyor from " + CellText(from(entry)) +
                           " does not form a closed loop");
      });
    }
  }

  // The closed edges of a cell of the board, one bit each.
  enum Edge : std::uint8_t { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
  static constexpr std::size_t kCells = PMapData::kMaxSize * PMapData::kMaxSize;
  using CellSet = std::bitset<kCells>;
  // The cells one cell can take a falling block from, by index (x + y * size): the cell above and
  // the two cells diagonally above, or a warp exit's entrance.
  struct Feeds {
    std::array<std::uint8_t, 3> cells{};
    std::uint8_t count = 0;
    void Add(std::size_t cell) { cells[count++] = static_cast<std::uint8_t>(cell); }
  };
  static constexpr std::int16_t kNoCell = -1;

  // A falling block reaches a cell from the cell above it, from a cell diagonally above it or,
  // for a warp exit, from its entrance. Where these feeds come back round to a cell, blocks could
  // go round them for ever and the board would never settle. The board is valid here, so every
  // cell fits the fixed-size tables.
  void CheckRefillChains() {
    const std::array<std::int16_t, kCells> warpEntrances = WarpEntrances();
    // Without a warp every feed comes from the row above, and no chain can come back round.
    if (std::all_of(warpEntrances.begin(), warpEntrances.end(),
                    [](std::int16_t entrance) { return entrance == kNoCell; })) {
      return;
    }
    const std::size_t cells = static_cast<std::size_t>(m_size * m_size);
    std::array<Feeds, kCells> feeds;
    AllFeeds(warpEntrances, feeds);
    // reach[c]: every cell whose block can end up in c, found by growing the sets from the direct
    // feeds until they stay the same. The growing pass only joins whole sets: setting single bits
    // there would stall each join on the bit just written.
    std::array<CellSet, kCells> reach{};
    for (std::size_t cell = 0; cell < cells; ++cell) {
      for (std::size_t i = 0; i < feeds[cell].count; ++i) {
        reach[cell].set(feeds[cell].cells[i]);
      }
    }
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t cell = 0; cell < cells; ++cell) {
        CellSet extended = reach[cell];
        for (std::size_t i = 0; i < feeds[cell].count; ++i) {
          extended |= reach[feeds[cell].cells[i]];
        }
        grew = grew || extended != reach[cell];
        reach[cell] = extended;
      }
    }
    CellSet reported;
    for (std::size_t cell = 0; cell < cells; ++cell) {
      if (!reach[cell].test(cell) || reported.test(cell)) {
        continue;
      }
      std::string loop;
      for (std::size_t other = 0; other < cells; ++other) {
        if (reach[cell].test(other) && reach[other].test(cell)) {
          reported.set(other);
          loop += (loop.empty() ? "" : ", ") + CellText(CellAt(other));
        }
      }
      m_errors.push_back("the refill chain through " + loop + " loops");
    }
  }

  std::size_t IndexOf(Cell cell) const {
    return static_cast<std::size_t>(cell.first + cell.second * m_size);
  }
  Cell CellAt(std::size_t index) const {
    const auto i = static_cast<std::int32_t>(index);
    return {i % m_size, i / m_size};
  }

  void AllFeeds(const std::array<std::int16_t, kCells>& warpEntrances,
                std::array<Feeds, kCells>& feeds) const {
    const std::array<std::uint8_t, kCells> closed = ClosedEdges();
    const auto open = [&](Cell cell, Edge edge) { return (closed[IndexOf(cell)] & edge) == 0; };
    for (std::int32_t y = 0; y < m_size; ++y) {
      for (std::int32_t x = 0; x < m_size; ++x) {
        const Cell cell{x, y};
        if (!IsCell(cell) || IsPetMaker(cell)) {
          continue;
        }
        Feeds& into = feeds[IndexOf(cell)];
        if (const std::int16_t entrance = warpEntrances[IndexOf(cell)]; entrance != kNoCell) {
          into.Add(static_cast<std::size_t>(entrance));
          continue;
        }
        const Cell above{x, y - 1};
        const Cell upLeft{x - 1, y - 1};
        const Cell upRight{x + 1, y - 1};
        if (IsCell(above) && open(cell, kTop)) {
          into.Add(IndexOf(above));
        }
        if (IsCell(upLeft) && open(upLeft, kRight) && open(upLeft, kBottom)) {
          into.Add(IndexOf(upLeft));
        }
        if (IsCell(upRight) && open(upRight, kLeft) && open(upRight, kBottom)) {
          into.Add(IndexOf(upRight));
        }
      }
    }
  }

  // Each active wall closes the edges of the two cells it separates; only cells of the board
  // are asked.
  std::array<std::uint8_t, kCells> ClosedEdges() const {
    std::array<std::uint8_t, kCells> closed{};
    const auto close = [&](Cell cell, Edge edge) {
      if (OnBoard(cell)) {
        closed[IndexOf(cell)] |= edge;
      }
    };
    for (const Wall& wall : m_map.wallHori) {
      if (wall.active) {
        close({wall.x, wall.y}, kBottom);
        close({wall.x, wall.y + 1}, kTop);
      }
    }
    for (const Wall& wall : m_map.wallVert) {
      if (wall.active) {
        close({wall.x, wall.y}, kRight);
        close({wall.x + 1, wall.y}, kLeft);
      }
    }
    return closed;
  }

  // The entrance of each warp exit, from the warp entries the board applies; the last entry
  // naming an exit decides, as on the board.
  std::array<std::int16_t, kCells> WarpEntrances() const {
    std::array<std::int16_t, kCells> entrances;
    entrances.fill(kNoCell);
    for (const Tile& link : m_map.tilesLink) {
      if (static_cast<Type>(link.val) == Type::WARP && IsAppliedLink(link)) {
        entrances[IndexOf({link.linkX, link.linkY})] =
            static_cast<std::int16_t>(IndexOf({link.x, link.y}));
      }
    }
    return entrances;
  }

  // A pet maker sits on the top-most cell of a column that has one; it makes its blocks and
  // takes none.
  bool IsPetMaker(Cell cell) const {
    const auto [x, y] = cell;
    if (!m_map.header.isStartPoint[static_cast<std::size_t>(x)]) {
      return false;
    }
    for (std::int32_t above = 0; above < y; ++above) {
      if (IsCell({x, above})) {
        return false;
      }
    }
    return true;
  }

  const PMapData& m_map;
  const std::int32_t m_size;
  std::vector<std::string> m_errors;
};

}  // namespace

std::vector<std::string> PMapValidator::Errors(const PMapData& map) {
  return Checker(map).Run();
}

std::vector<std::string> PMapValidator::SkippedWarps(const PMapData& map) {
  return Checker(map).SkippedWarps();
}
