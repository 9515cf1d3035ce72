/*
 * Turns a level map into a binary file of eight messages, written back to back through one
 * NrbfWriter. A message resets the id counter, names the library and writes a root class record
 * whose values follow the order of its layout table. Arrays do not sit inside the root: it holds a
 * reference id, and the array with that id comes after the root's last value. The pass that hands
 * out references and the pass that writes the arrays must therefore use the ids in the same order.
 */
#include "tools/LevelFileWriter.h"

#include <span>
#include <utility>

#include "platform/Base64.h"

namespace {

using platform::NrbfBinaryType;
using platform::NrbfPrimitiveType;

// The root record and the library take ids 1 and 2 in a message, so array and record ids start at
// 3.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr const char* kAssembly =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

NrbfMember Member(const char* name, NrbfBinaryType type, NrbfPrimitiveType primitive,
                  std::string className = {}) {
  // Worked out before className is moved into the result, since a moved-from string may be empty
  // and would give library 0. Primitive members pass no class name and do get 0.
  const std::int32_t library = className.empty() ? 0 : kLibraryId;
  return {name, type, primitive, std::move(className), library};
}
NrbfMember Int(const char* name) {
  return Member(name, NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32);
}
NrbfMember Bool(const char* name) {
  return Member(name, NrbfBinaryType::Primitive, NrbfPrimitiveType::Boolean);
}
NrbfMember IntArray(const char* name) {
  return Member(name, NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Int32);
}
NrbfMember BoolArray(const char* name) {
  return Member(name, NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Boolean);
}
// A member whose type is an array of class instances.
NrbfMember ClassArray(const char* name, const std::string& elementClass) {
  return Member(name, NrbfBinaryType::Class, NrbfPrimitiveType::Null, elementClass + "[]");
}

// AddHeader must write its values in this member order; the value calls pass no names, so a change
// on one side alone would shift the data.
const NrbfClassLayout kHeader{
    "MapFileHeader",
    {Int("moveCnt"), Int("petCnt"), Int("score"), IntArray("step"), Int("tileCnt"),
     Bool("tutorial"), ClassArray("missionType", "EMission"), IntArray("missionCnt"),
     BoolArray("isSpecialPet"), IntArray("specialPetCnt"), Int("specialMissionCnt"),
     BoolArray("isStartPoint"), IntArray("zomebieHP"), IntArray("zombiePeriod"),
     Int("rndSkillZombieHP")},
    kLibraryId};
const NrbfClassLayout kTile{
    "Tile",
    {Int("idx"), Int("x"), Int("y"), Int("val"), Bool("active"), Int("linkX"), Int("linkY")},
    kLibraryId};
const NrbfClassLayout kWall{"Wall", {Int("idx"), Int("x"), Int("y"), Bool("active")}, kLibraryId};
const NrbfClassLayout kTail{
    "MapFileTail", {Bool("isMissionDst"), Int("missionDstX"), Int("missionDstY")}, kLibraryId};
const std::string kBoosterEnum = "PItemManager+E_TYPE";
const NrbfClassLayout kExtSetting{
    "ExtSetting", {ClassArray("booster", kBoosterEnum), IntArray("counter")}, kLibraryId};
const NrbfClassLayout kBombTimer{
    "BombTimerSetting", {Int("bombTimerMin"), Int("bombTimerMax")}, kLibraryId};

// .NET keeps an enumeration's number in a field named value__, so the boxed value is described as
// a class with that one integer.
NrbfClassLayout EnumLayout(const std::string& enumClass) {
  return {enumClass, {Int("value__")}, kLibraryId};
}

// The element class is named together with its assembly inside the double brackets, as .NET spells
// a closed generic type.
NrbfClassLayout ListLayout(const std::string& elementClass) {
  return {"System.Collections.Generic.List`1[[" + elementClass + ", " + kAssembly + "]]",
          {ClassArray("_items", elementClass), Int("_size"), Int("_version")}};
}

}  // namespace

// The two tile lists share one layout, as do the two wall lists, and no message carries a label.
// Their position tells them apart, so this order is part of the format.
std::vector<std::uint8_t> LevelFileWriter::Write(const PMapData& map) {
  LevelFileWriter writer;
  writer.AddHeader(map.header);
  writer.AddTiles(map.tiles);
  writer.AddWalls(map.wallVert);
  writer.AddWalls(map.wallHori);
  writer.AddTail(map.tail);
  writer.AddExtSetting(map.extSetting);
  writer.AddTiles(map.tilesLink);
  writer.AddBombTimer(map.bombTimer);
  return writer.bytes();
}

std::string LevelFileWriter::WriteText(const PMapData& map) {
  return platform::Base64Encode(Write(map));
}

// Starts at 4 and doubles, as a .NET List grows: 0 gives 0, 3 gives 4, 5 gives 8 and 81 gives 128.
std::size_t LevelFileWriter::ListCapacity(std::size_t count) {
  if (count == 0) {
    return 0;
  }
  std::size_t capacity = 4;
  while (capacity < count) {
    capacity *= 2;
  }
  return capacity;
}

void LevelFileWriter::BeginMessage() {
  m_nextId = kRootId;
  m_writer.BeginMessage(kRootId);
}

// The boxed values are written in place behind the array header, without references. They draw ids
// from the shared counter, so a caller must reserve its own array ids first.
void LevelFileWriter::EnumArray(std::int32_t id, const std::vector<std::int32_t>& values,
                                const std::string& enumClass) {
  const NrbfClassLayout layout = EnumLayout(enumClass);
  m_writer.ClassArray(id, values.size(), enumClass, kLibraryId);
  for (std::int32_t value : values) {
    m_writer.ClassRecord(-NextId(), layout);  // boxed values carry negative ids
    m_writer.Int32(value);
  }
}

void LevelFileWriter::AddHeader(const MapFileHeader& header) {
  BeginMessage();
  m_writer.Library(kLibraryId, kAssembly);
  m_writer.ClassRecord(NextId(), kHeader);
  m_nextId = kLibraryId + 1;
  const std::int32_t firstArray = m_nextId;
  m_writer.Int32(header.moveCnt);
  m_writer.Int32(header.petCnt);
  m_writer.Int32(header.score);
  m_writer.Reference(NextId());
  m_writer.Int32(header.tileCnt);
  m_writer.Boolean(header.tutorial);
  // After step with id 3, missionType, missionCnt, isSpecialPet and specialPetCnt take ids 4 to 7.
  // The next loop gives 8 to 10 to isStartPoint, zomebieHP and zombiePeriod.
  for (int i = 0; i < 4; ++i) {
    m_writer.Reference(NextId());
  }
  m_writer.Int32(header.specialMissionCnt);
  for (int i = 0; i < 3; ++i) {
    m_writer.Reference(NextId());
  }
  m_writer.Int32(header.rndSkillZombieHP);

  std::vector<std::int32_t> missions;
  for (EMission mission : header.missionType) {
    missions.push_back(static_cast<std::int32_t>(mission));
  }
  // Replays the reserved ids from 3 in the same member order. The counter already stands at 11, so
  // three boxed missions get -11, -12 and -13 and cannot collide with an array.
  std::int32_t id = firstArray;
  m_writer.Int32Array(id++, header.step);
  EnumArray(id++, missions, "EMission");
  m_writer.Int32Array(id++, header.missionCnt);
  m_writer.BooleanArray(id++, header.isSpecialPet);
  m_writer.Int32Array(id++, header.specialPetCnt);
  m_writer.BooleanArray(id++, header.isStartPoint);
  m_writer.Int32Array(id++, header.zomebieHP);
  m_writer.Int32Array(id++, header.zombiePeriod);
  m_writer.EndMessage();
}

// Writes the root, the item array as references, nulls for the spare capacity, then the records
// themselves. writeValues must emit the members of layout in their order. An empty list gets an
// item array of length 0 and no records.
template <typename Record, typename WriteValues>
void LevelFileWriter::AddList(const std::vector<Record>& records, const NrbfClassLayout& layout,
                              WriteValues writeValues) {
  BeginMessage();
  m_writer.Library(kLibraryId, kAssembly);
  m_writer.ClassRecord(NextId(), ListLayout(layout.name));
  m_nextId = kLibraryId + 1;
  const std::int32_t itemsId = NextId();
  const auto size = static_cast<std::int32_t>(records.size());
  m_writer.Reference(itemsId);
  m_writer.Int32(size);
  m_writer.Int32(size);  // the version counts the additions
  const std::size_t capacity = ListCapacity(records.size());
  m_writer.ClassArray(itemsId, capacity, layout.name, kLibraryId);
  // Remembered before the loop moves the counter on, so that the records get the ids just
  // referenced. With itemsId 3, three records get 4, 5 and 6, and one null fills the capacity of
  // 4.
  const std::int32_t firstRecord = m_nextId;
  for (std::size_t i = 0; i < records.size(); ++i) {
    m_writer.Reference(NextId());
  }
  m_writer.Nulls(capacity - records.size());
  std::int32_t id = firstRecord;
  for (const Record& record : records) {
    m_writer.ClassRecord(id++, layout);
    writeValues(record);
  }
  m_writer.EndMessage();
}

void LevelFileWriter::AddTiles(const std::vector<Tile>& tiles) {
  AddList(tiles, kTile, [this](const Tile& tile) {
    m_writer.Int32(tile.idx);
    m_writer.Int32(tile.x);
    m_writer.Int32(tile.y);
    m_writer.Int32(tile.val);
    m_writer.Boolean(tile.active);
    m_writer.Int32(tile.linkX);
    m_writer.Int32(tile.linkY);
  });
}

void LevelFileWriter::AddWalls(const std::vector<Wall>& walls) {
  AddList(walls, kWall, [this](const Wall& wall) {
    m_writer.Int32(wall.idx);
    m_writer.Int32(wall.x);
    m_writer.Int32(wall.y);
    m_writer.Boolean(wall.active);
  });
}

void LevelFileWriter::AddTail(const std::vector<MapFileTail>& tail) {
  AddList(tail, kTail, [this](const MapFileTail& entry) {
    m_writer.Boolean(entry.isMissionDst);
    m_writer.Int32(entry.missionDstX);
    m_writer.Int32(entry.missionDstY);
  });
}

void LevelFileWriter::AddExtSetting(const ExtSetting& setting) {
  BeginMessage();
  m_writer.Library(kLibraryId, kAssembly);
  m_writer.ClassRecord(NextId(), kExtSetting);
  m_nextId = kLibraryId + 1;
  // Both ids are drawn before EnumArray runs, because it takes ids for its boxed values from the
  // same counter.
  const std::int32_t boosterId = NextId();
  const std::int32_t counterId = NextId();
  m_writer.Reference(boosterId);
  m_writer.Reference(counterId);
  EnumArray(boosterId, setting.booster, kBoosterEnum);
  m_writer.Int32Array(counterId, setting.counter);
  m_writer.EndMessage();
}

void LevelFileWriter::AddBombTimer(const BombTimerSetting& setting) {
  BeginMessage();
  m_writer.Library(kLibraryId, kAssembly);
  m_writer.ClassRecord(NextId(), kBombTimer);
  m_writer.Int32(setting.bombTimerMin);
  m_writer.Int32(setting.bombTimerMax);
  m_writer.EndMessage();
}
