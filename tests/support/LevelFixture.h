/*
 * Builds in memory a level that tests can write out, load back or break in one place. The record
 * lists cover the full 9 by 9 grid whatever the board size, with cells outside the board marked
 * inactive and empty. Tests rely on the positions chosen here, such as the order of the links and
 * the one column without a start point.
 */
#pragma once

#include "puzzle/PMapData.h"

namespace testing_support {

// The records of a valid level with every group: a board of plain pets with rocks, one wall of
// each kind, a mission target cell, a conveyor loop and a warp.
inline PMapData FullLevel(std::int32_t size = 9) {
  PMapData map;
  MapFileHeader& header = map.header;
  header.moveCnt = 25;
  header.petCnt = 5;
  header.score = 4000;
  header.step = {100, 160, 220};
  header.tileCnt = size;
  header.missionType = {EMission::PET1, EMission::VACCINE, EMission::NONE};
  header.missionCnt = {20, 1, 0};
  header.isSpecialPet = {true, false, false, false, false};
  header.specialPetCnt = {2, 0, 0, 0, 0};
  // Column 7 is the one without a start point, which lets a test close a refill loop there.
  header.isStartPoint = {true, true, true, true, true, true, true, false, true};
  header.zomebieHP = {3, 0, 0};
  header.zombiePeriod = {2, 0, 0};
  header.rndSkillZombieHP = 12;
  for (std::int32_t y = 0; y < 9; ++y) {
    for (std::int32_t x = 0; x < 9; ++x) {
      // Records are stored row by row, nine to a row, even on a smaller board: (2, 1) is index 11.
      const std::int32_t idx = y * 9 + x;
      const bool inside = x < size && y < size;
      const auto val = !inside              ? PMapData::E_TYPE::NONE
                       : (x == 3 && y == 3) ? PMapData::E_TYPE::ROCK
                       : (x == 2 && y == 1) ? PMapData::E_TYPE::ZOMBIE1
                                            : PMapData::E_TYPE::BLOCK;
      map.tiles.push_back(Tile{idx, x, y, static_cast<std::int32_t>(val), inside, -1, -1});
      map.wallVert.push_back(Wall{idx, x, y, x == 1 && y == 1});
      map.wallHori.push_back(Wall{idx, x, y, x == 2 && y == 2});
    }
  }
  // The target sits in the bottom row; the modulo keeps its column on the board, so size 9 gives
  // (4, 8) and size 4 gives (0, 3).
  const std::int32_t last = size - 1;
  map.tail = {MapFileTail{true, 4 % size, last}};
  map.extSetting.booster = {0, 1, 10};
  map.extSetting.counter[static_cast<std::size_t>(PMapData::E_TYPE::SPET1)] = 2;
  const auto foot = static_cast<std::int32_t>(PMapData::E_TYPE::FOOT);
  const auto warp = static_cast<std::int32_t>(PMapData::E_TYPE::WARP);
  // The four conveyor links must close into a ring. For size 9 they run (0, 8), (1, 8), (1, 7),
  // (0, 7) and back to (0, 8). The warp from (0-based) column 4, row 0 to row 4 needs a size of at
  // least 5 to lie on the board.
  map.tilesLink = {Tile{0, 0, last, foot, true, 1, last}, Tile{1, 1, last, foot, true, 1, last - 1},
                   Tile{2, 1, last - 1, foot, true, 0, last - 1},
                   Tile{3, 0, last - 1, foot, true, 0, last}, Tile{4, 4, 0, warp, true, 4, 4}};
  map.bombTimer = {3, 6};
  return map;
}

}  // namespace testing_support
