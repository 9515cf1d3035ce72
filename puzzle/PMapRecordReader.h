#pragma once

#include <vector>

#include "puzzle/BombTimerSetting.h"
#include "puzzle/ExtSetting.h"
#include "puzzle/MapFileHeader.h"
#include "puzzle/MapFileTail.h"
#include "puzzle/Tile.h"
#include "puzzle/Wall.h"

#include "platform/NrbfMessage.h"

namespace platform {
class NrbfReader;
}  // namespace platform

// Reads the messages of a level file one at a time into their records. Each call reads one
// message; a root object of another class, a missing member or a member of another type throws
// std::runtime_error (a damaged message throws platform::NrbfError).
class PMapRecordReader {
 public:
  explicit PMapRecordReader(platform::NrbfReader& reader) : m_reader(reader) {}

  // Into the header in place, reusing its arrays' storage; after a throw it holds part of the
  // message.
  void ReadHeader(MapFileHeader& header);
  std::vector<Tile> ReadTiles();
  std::vector<Wall> ReadWalls();
  std::vector<MapFileTail> ReadTail();
  ExtSetting ReadExtSetting();
  BombTimerSetting ReadBombTimer();

 private:
  const platform::NrbfMessage& Next();

  platform::NrbfReader& m_reader;
  platform::NrbfMessage m_message;  // storage reused from message to message
};
