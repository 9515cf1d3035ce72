#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/BombTimerSetting.h"
#include "puzzle/EMission.h"
#include "puzzle/ExtSetting.h"
#include "puzzle/MapFileHeader.h"
#include "puzzle/MapFileTail.h"
#include "puzzle/Tile.h"
#include "puzzle/Wall.h"

class PMapRecordReader;

namespace platform {
class Resources;
}  // namespace platform

// One level's definition, read from its level file ("Map/<stage id>" or "Map/<event name>"): the
// records as read, and the board size, cell grid, limits and missions derived from them.
class PMapData {
 public:
  // The cell and block types.
  enum class E_TYPE : std::int32_t {
    NONE = 0,
    ROCK = 1,
    VIRUS = 2,
    MISSION_DST = 3,
    ICE = 4,
    BOMB = 5,
    CARROT = 6,
    WARP = 7,
    FOOT = 8,
    WATER = 9,
    RANDOM_BOX = 10,
    BOARD = 16,
    BOARD_BOX = 17,
    BOARD_2BOX = 18,
    BOARD_GRILL = 19,
    BOX = 20,
    BOX2 = 21,
    GRILL = 22,
    VACCINE = 23,
    SEED_BOTTLE = 24,
    VIRUS_BOTTLE = 25,
    SEED = 26,
    WATER_BOTTLE = 27,
    CANDY = 28,
    ERASE = 29,
    BLOCK = 30,
    ZOMBIE1 = 31,
    ZOMBIE2 = 32,
    ZOMBIE3 = 33,
    PET1 = 37,
    PET2 = 38,
    PET3 = 39,
    PET4 = 40,
    PET5 = 41,
    PET6 = 42,
    TP1 = 43,
    TP2 = 44,
    SPET1 = 48,
    SPET2 = 49,
    SPET3 = 50,
    SPET4 = 51,
    SPET5 = 52,
    BoardEmptyBlock = 60,
    BlockEmptyNormal = 61,
    Block_BossAttack1 = 70,
    Special_Horz = 71,
    Special_Vert = 72,
    Special_Bomb = 73,
    Special_Unicorn = 74,
    Special_Cross = 75,
    TestMission1 = 80,
    TestMission2 = 81,
    TestMission3 = 82,
    TestMission4 = 83,
    TestMission5 = 84,
    TOTAL = 85,
  };
  enum class E_MODE : std::int32_t { TimeLimit = 0, MoveLimit = 1 };

  // Entries per row of the tile list, whatever the board size.
  static constexpr std::int32_t kTileStride = 9;
  static constexpr std::int32_t kMaxSize = 9;

  // Loads the level file at a resource path of the current engine. True when the level is ready
  // to be built; on false this object is unchanged. A missing resource fails silently, any other
  // failure writes one error line to the debug log.
  bool Load(std::string_view strFile);
  bool Load(const platform::Resources& resources, std::string_view strFile);
  // The same from the file's Base64 text, or from its decoded bytes; strFile names it in the log.
  bool LoadText(std::string_view strFile, std::string_view text);
  bool LoadBytes(std::string_view strFile, std::span<const std::uint8_t> bytes);

  void ParseHeader();
  void ParseTile();

  // Whether a cell of this type becomes a block on the board (a hole is not a block).
  static bool HasBlockKind(E_TYPE type);

  std::vector<std::int32_t>& step() { return header.step; }
  const std::vector<std::int32_t>& step() const { return header.step; }
  std::vector<EMission>& missionType() { return header.missionType; }
  const std::vector<EMission>& missionType() const { return header.missionType; }
  std::vector<std::int32_t>& missionCnt() { return header.missionCnt; }
  const std::vector<std::int32_t>& missionCnt() const { return header.missionCnt; }
  // The mission of a place 0..2 and the count it asks for; NONE and 0 for a place the level
  // lacks.
  EMission MissionAt(int place) const;
  int MissionCountAt(int place) const;
  // The three star thresholds in percent of the target score; 0 for one the level lacks.
  std::array<int, 3> StarSteps() const;

  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<bool> createItem;  // empty until the first successful load
  std::vector<E_TYPE> data;      // data[y * width + x]; empty until the first successful load
  E_MODE mode = E_MODE::TimeLimit;
  std::int32_t limit = 0;
  std::int32_t petCount = 0;
  std::int32_t rndSkillZombieHP = 0;
  std::int32_t score = 0;

  MapFileHeader header;
  std::vector<Tile> tiles;
  std::vector<Wall> wallVert;
  std::vector<Wall> wallHori;
  std::vector<MapFileTail> tail;
  ExtSetting extSetting;
  std::vector<Tile> tilesLink;
  BombTimerSetting bombTimer;

 private:
  void ReadRequired(PMapRecordReader& records);
  void ReadOptionalGroups(PMapRecordReader& records);
};
