#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/PMapData.h"
#include "tools/NrbfWriter.h"

// Writes level files message by message, laid out as the platform's standard serializer lays out
// these classes: generic lists with spare capacity and a trailing null run, enumeration arrays as
// boxed values, one class layout per message reused by later instances.
class LevelFileWriter {
 public:
  // A complete level file with all eight messages.
  static std::vector<std::uint8_t> Write(const PMapData& map);
  static std::string WriteText(const PMapData& map);

  void AddHeader(const MapFileHeader& header);
  void AddTiles(const std::vector<Tile>& tiles);
  void AddWalls(const std::vector<Wall>& walls);
  void AddTail(const std::vector<MapFileTail>& tail);
  void AddExtSetting(const ExtSetting& setting);
  void AddBombTimer(const BombTimerSetting& setting);

  const std::vector<std::uint8_t>& bytes() const { return m_writer.bytes(); }

  // The capacity a list grown one entry at a time has reached.
  static std::size_t ListCapacity(std::size_t count);

 private:
  void BeginMessage();
  std::int32_t NextId() { return m_nextId++; }
  void EnumArray(std::int32_t id, const std::vector<std::int32_t>& values,
                 const std::string& enumClass);
  template <typename Record, typename WriteValues>
  void AddList(const std::vector<Record>& records, const NrbfClassLayout& layout,
               WriteValues writeValues);

  NrbfWriter m_writer;
  std::int32_t m_nextId = 1;
};
