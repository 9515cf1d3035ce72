#include "puzzle/PMapValidator.h"

#include <algorithm>
#include <map>
#include <set>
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

  bool ZombiePresent(Type zombie) const {
    if (m_map.extSetting.counter[static_cast<std::size_t>(zombie)] > 0) {
      return true;
    }
    for (std::int32_t y = 0; y < m_size; ++y) {
      for (std::int32_t x = 0; x < m_size; ++x) {
        if (TypeAt({x, y}) == zombie) {
          return true;
        }
      }
    }
    return false;
  }

  void CheckZombies() {
    constexpr Type kZombies[] = {Type::ZOMBIE1, Type::ZOMBIE2, Type::ZOMBIE3};
    for (std::size_t kind = 0; kind < std::size(kZombies); ++kind) {
      Require(!ZombiePresent(kZombies[kind]) || m_map.header.zomebieHP[kind] >= 1, [&] {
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

  void CheckLinks() {
    std::map<Cell, Cell> conveyors;
    for (const Tile& link : m_map.tilesLink) {
      const auto type = static_cast<Type>(link.val);
      if (type != Type::FOOT && type != Type::WARP) {
        continue;
      }
      const Cell from{link.x, link.y};
      const Cell to{link.linkX, link.linkY};
      Require(IsCell(from) && IsCell(to), [&] {
        return std::string("link " + CellText(from) + " to " + CellText(to) + " leaves the board");
      });
      if (type == Type::FOOT) {
        Require(conveyors.emplace(from, to).second, [&] {
          return std::string("conveyor cell " + CellText(from) + " is listed twice");
        });
      }
    }
    std::set<Cell> targets;
    for (const auto& link : conveyors) {
      Require(conveyors.contains(link.second) && targets.insert(link.second).second, [&] {
        return std::string("conveyor from " + CellText(link.first) +
                           " does not form a closed loop");
      });
    }
  }

  // Every cell is refilled from its search cell: the warp entrance for a warp exit, otherwise the
  // cell above. A chain that comes back to a cell would keep blocks falling round for ever.
  void CheckRefillChains() {
    std::map<Cell, Cell> warpEntrances;
    for (const Tile& link : m_map.tilesLink) {
      if (static_cast<Type>(link.val) == Type::WARP) {
        warpEntrances[{link.linkX, link.linkY}] = {link.x, link.y};
      }
    }
    if (warpEntrances.empty()) {
      return;
    }
    for (std::int32_t y = 0; y < m_size; ++y) {
      for (std::int32_t x = 0; x < m_size; ++x) {
        Require(!RefillChainLoops({x, y}, warpEntrances), [&] {
          return std::string("the refill chain of cell " + CellText({x, y}) + " loops");
        });
      }
    }
  }

  bool RefillChainLoops(Cell start, const std::map<Cell, Cell>& warpEntrances) const {
    std::set<Cell> seen;
    for (Cell cell = start; IsCell(cell);) {
      if (!seen.insert(cell).second) {
        return true;
      }
      const auto warp = warpEntrances.find(cell);
      cell = warp != warpEntrances.end() ? warp->second : Cell{cell.first, cell.second - 1};
    }
    return false;
  }

  const PMapData& m_map;
  const std::int32_t m_size;
  std::vector<std::string> m_errors;
};

}  // namespace

std::vector<std::string> PMapValidator::Errors(const PMapData& map) {
  return Checker(map).Run();
}
