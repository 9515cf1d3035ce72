/*
 * Turns a text grid into level data. Build splits the text with Rows, fixes the board size, fills
 * the header and a full tile array, then peels the wall marks off each cell and lets TypeOf
 * translate the code that remains. The header and tile parsing of the map runs last, on the
 * finished data. The Add methods append to a map that Build has already returned, and do not check
 * their coordinates.
 */
#include "puzzle/PBoardFixture.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using E_MAP = PMapData::E_TYPE;

// Expects a code without its wall marks. "#12" becomes type number 12, and "3" becomes PET1 + 2,
// which relies on the six pet types being numbered in a row. Text that is not a number after "#"
// makes std::stoi throw.
E_MAP TypeOf(std::string_view code) {
  if (code.size() > 1 && code[0] == '#') {
    return static_cast<E_MAP>(std::stoi(std::string(code.substr(1))));
  }
  if (code.size() == 1 && code[0] >= '1' && code[0] <= '6') {
    return static_cast<E_MAP>(static_cast<int>(E_MAP::PET1) + (code[0] - '1'));
  }
  // Letters are case-sensitive: 'b' is a block of random colour while 'B' is the bomb special.
  static const std::pair<char, E_MAP> kCodes[] = {{'.', E_MAP::NONE},
                                                  {'b', E_MAP::BLOCK},
                                                  {'r', E_MAP::ROCK},
                                                  {'v', E_MAP::VIRUS},
                                                  {'i', E_MAP::ICE},
                                                  {'x', E_MAP::BOX},
                                                  {'X', E_MAP::BOX2},
                                                  {'g', E_MAP::GRILL},
                                                  {'c', E_MAP::CARROT},
                                                  {'w', E_MAP::WATER},
                                                  {'o', E_MAP::RANDOM_BOX},
                                                  {'k', E_MAP::CANDY},
                                                  {'z', E_MAP::ZOMBIE1},
                                                  {'H', E_MAP::Special_Horz},
                                                  {'V', E_MAP::Special_Vert},
                                                  {'B', E_MAP::Special_Bomb},
                                                  {'U', E_MAP::Special_Unicorn},
                                                  {'C', E_MAP::Special_Cross}};
  for (const auto& [letter, type] : kCodes) {
    if (code.size() == 1 && code[0] == letter) {
      return type;
    }
  }
  throw std::invalid_argument("unknown board cell code '" + std::string(code) + "'");
}

// Splits on any whitespace, so columns may be padded for alignment. Blank lines produce no row,
// which lets a raw string literal start and end with a line break.
std::vector<std::vector<std::string>> Rows(std::string_view grid) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines{std::string(grid)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream cells(line);
    std::vector<std::string> row;
    std::string cell;
    while (cells >> cell) {
      row.push_back(cell);
    }
    if (!row.empty()) {
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

Tile LinkTile(E_MAP type, int fromX, int fromY, int toX, int toY) {
  Tile tile;
  tile.x = fromX;
  tile.y = fromY;
  tile.val = static_cast<std::int32_t>(type);
  tile.linkX = toX;
  tile.linkY = toY;
  return tile;
}

}  // namespace

PMapData PBoardFixture::Build(std::string_view grid, const Options& options) {
  const auto rows = Rows(grid);
  std::size_t size = rows.size();
  // Rows may differ in length: 3 rows whose longest has 5 cells give a size of 5.
  for (const auto& row : rows) {
    size = std::max(size, row.size());
  }
  // Checked before any tile is written, because the cell loop below indexes the tile array without
  // a bounds check.
  if (size == 0 || size > static_cast<std::size_t>(PMapData::kMaxSize)) {
    throw std::invalid_argument("a board fixture has 1 to 9 rows and columns");
  }
  PMapData map;
  map.header.tileCnt = static_cast<std::int32_t>(size);
  map.header.petCnt = options.petCount;
  map.header.moveCnt = 20;
  map.header.score = 1000;
  // Columns past the end of a non-empty makers string get no pet maker: "101" turns on columns 0
  // and 2 only.
  for (std::size_t x = 0; x < map.header.isStartPoint.size(); ++x) {
    map.header.isStartPoint[x] =
        options.makers.empty() || (x < options.makers.size() && options.makers[x] == '1');
  }
  const int stride = PMapData::kTileStride;
  map.tiles.resize(static_cast<std::size_t>(stride * stride));
  // Tiles are stored row by row at a fixed stride, whatever the board size, so cell (x, y) is at y
  // * stride + x. Each tile gets its index and position here, including those the grid doesn't
  // mention.
  for (int y = 0; y < stride; ++y) {
    for (int x = 0; x < stride; ++x) {
      Tile& tile = map.tiles[static_cast<std::size_t>(y * stride + x)];
      tile.idx = y * stride + x;
      tile.x = x;
      tile.y = y;
    }
  }
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      std::string_view code = rows[y][x];
      Wall wall{0, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), true};
      // Marks are taken from the end in either order: "r|_" adds a bottom wall, then a right wall,
      // and leaves "r". The size check keeps the last character, so a lone "|" reaches TypeOf and
      // is rejected as unknown.
      while (code.size() > 1 && (code.back() == '|' || code.back() == '_')) {
        (code.back() == '|' ? map.wallVert : map.wallHori).push_back(wall);
        code.remove_suffix(1);
      }
      map.tiles[y * stride + x].val = static_cast<std::int32_t>(TypeOf(code));
    }
  }
  map.ParseHeader();
  map.ParseTile();
  return map;
}

void PBoardFixture::AddWarp(PMapData& map, int fromX, int fromY, int toX, int toY) {
  map.tilesLink.push_back(LinkTile(E_MAP::WARP, fromX, fromY, toX, toY));
}

void PBoardFixture::AddConveyor(PMapData& map, int fromX, int fromY, int toX, int toY) {
  map.tilesLink.push_back(LinkTile(E_MAP::FOOT, fromX, fromY, toX, toY));
}

void PBoardFixture::AddMissionTarget(PMapData& map, int x, int y) {
  map.tail.push_back({true, x, y});
}
