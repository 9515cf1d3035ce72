/*
 * Converts serialized object messages into the level's plain records. Each public Read method
 * consumes one message through Next, so callers must ask in the order in which the messages were
 * written. A MemberView finds members by name and checks the type of each value; ReadList moves
 * one view along the entries of a list, while the header and the two settings bind a view to the
 * message's root object. A wrong class, a missing member or a mistyped value is thrown as
 * std::runtime_error, and the caller decides whether that ends the load.
 */
#include "puzzle/PMapRecordReader.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/NrbfReader.h"

namespace {

using platform::NrbfObject;
using platform::NrbfValue;

// A record's members, in the order the record lists them, within instances of a class. The places
// are found by name once per class layout and reused by every instance that shares it.
template <std::size_t N>
class MemberView {
 public:
  explicit MemberView(const std::array<std::string_view, N>& names) : m_names(names) {}

  void Bind(const NrbfObject& object) {
    // Set before the lookup, because Fail reads the class name from the bound object.
    m_object = &object;
    m_values = object.values().data();
    if (IsBoundTo(object)) {
      return;
    }
    for (std::size_t i = 0; i < N; ++i) {
      const NrbfValue* value = object.Member(m_names[i]);
      if (value == nullptr) {
        Fail(i, "is missing");
      }
      // Stores an index rather than a pointer, since each instance has its own value array. A
      // member found at m_values + 3 gets place 3, and the next instance of the same layout reads
      // its own entry 3 without a search by name.
      m_places[i] = static_cast<std::size_t>(value - m_values);
    }
    m_layout = object.classInfo();
  }
  // Whether an object shares the layout, and so the class, of the objects bound before.
  bool IsBoundTo(const NrbfObject& object) const {
    // The null test keeps a view that was never bound from matching an object.
    return m_layout != nullptr && object.classInfo() == m_layout;
  }

  std::int32_t Int(std::size_t i) const { return IntOf(Value(i), i, "is not an Int32"); }

  bool Bool(std::size_t i) const { return BoolOf(Value(i), i, "is not a Boolean"); }

  std::span<const NrbfValue> Array(std::size_t i) const {
    const NrbfObject* array = Value(i).AsObject();
    if (array == nullptr || array->kind() != NrbfObject::Kind::Array) {
      Fail(i, "is not an array");
    }
    return array->values();
  }

  // Int32 elements, plain or as enumeration values, into a vector whose storage is reused.
  template <typename T>
  void IntArray(std::size_t i, std::vector<T>& result) const {
    const std::span<const NrbfValue> elements = Array(i);
    // Resizing to the element count also drops leftovers from earlier content of the reused
    // vector.
    result.resize(elements.size());
    for (std::size_t k = 0; k < elements.size(); ++k) {
      // The index i names the array member, so an error reports the array and not the position of
      // the bad element.
      result[k] = static_cast<T>(IntOf(elements[k], i, "holds an element that is not an Int32"));
    }
  }
  std::vector<std::int32_t> IntArray(std::size_t i) const {
    std::vector<std::int32_t> result;
    IntArray(i, result);
    return result;
  }

  void BoolArray(std::size_t i, std::vector<bool>& result) const {
    const std::span<const NrbfValue> elements = Array(i);
    result.resize(elements.size());
    for (std::size_t k = 0; k < elements.size(); ++k) {
      result[k] = BoolOf(elements[k], i, "holds an element that is not a Boolean");
    }
  }

  [[noreturn]] void Fail(std::size_t i, const char* problem) const {
    // Gives texts such as "Tile.val is not an Int32", which LoadBytes writes to the log when the
    // failure lies in a required record.
    throw std::runtime_error(std::string(m_object->shortName()) + "." + std::string(m_names[i]) +
                             " " + problem);
  }

 private:
  // Unchecked access: valid only after Bind, for i below N, and while the message that holds the
  // object is still in place.
  const NrbfValue& Value(std::size_t i) const { return m_values[m_places[i]]; }

  // A plain Int32 is read straight from the value; only an enumeration value goes through the
  // boxed lookup.
  std::int32_t IntOf(const NrbfValue& value, std::size_t i, const char* problem) const {
    if (value.IsPrimitive(platform::NrbfPrimitiveType::Int32)) {
      return static_cast<std::int32_t>(value.bits());
    }
    const std::optional<std::int32_t> boxed = value.AsInt32();
    if (!boxed) {
      Fail(i, problem);
    }
    return *boxed;
  }

  bool BoolOf(const NrbfValue& value, std::size_t i, const char* problem) const {
    // Unlike Int32, a Boolean has no boxed form accepted here.
    if (!value.IsPrimitive(platform::NrbfPrimitiveType::Boolean)) {
      Fail(i, problem);
    }
    return value.bits() != 0;
  }

  std::array<std::string_view, N> m_names;
  std::array<std::size_t, N> m_places{};
  const platform::NrbfClassInfo* m_layout = nullptr;
  const NrbfObject* m_object = nullptr;
  const NrbfValue* m_values = nullptr;
};

const NrbfObject& RootOfClass(const platform::NrbfMessage& message, std::string_view className) {
  const NrbfObject& root = message.root();
  if (!root.IsClass(className)) {
    throw std::runtime_error("expected a " + std::string(className) + " but found \"" +
                             std::string(root.className()) + "\"");
  }
  return root;
}

// The used entries of a generic list of the given element class, each turned into its record.
template <typename Record, std::size_t N, void (*Fill)(const MemberView<N>&, Record&)>
std::vector<Record> ReadList(const platform::NrbfMessage& message, std::string_view elementClass,
                             const std::array<std::string_view, N>& members) {
  const NrbfObject& root = RootOfClass(message, "List");
  if (root.genericArgumentShortName() != elementClass) {
    throw std::runtime_error("expected a list of " + std::string(elementClass) + " but found \"" +
                             std::string(root.className()) + "\"");
  }
  MemberView<2> list({"_items", "_size"});
  list.Bind(root);
  const std::span<const NrbfValue> items = list.Array(0);
  const std::int32_t size = list.Int(1);
  // The backing array of a generic list may be longer than the list, so _size decides how many
  // entries count: with 16 slots and a size of 9, the last 7 are ignored. A negative size is ruled
  // out before the cast, which would turn it into a huge number.
  if (size < 0 || static_cast<std::size_t>(size) > items.size()) {
    list.Fail(1, "is outside its array");
  }
  MemberView<N> view(members);
  std::vector<Record> records;
  records.reserve(static_cast<std::size_t>(size));
  for (std::size_t i = 0; i < static_cast<std::size_t>(size); ++i) {
    const NrbfObject* element = items[i].AsObject();
    // The class name is compared only when the layout differs from the one bound last, which
    // spares the comparison for a run of like entries. A null entry is rejected as well.
    if (element == nullptr || (!view.IsBoundTo(*element) && !element->IsClass(elementClass))) {
      list.Fail(0, "holds an entry of another class");
    }
    // Must run for every entry, even with an unchanged layout, because it points the view at that
    // entry's values.
    view.Bind(*element);
    Fill(view, records.emplace_back());
  }
  return records;
}

// The Fill functions below address these names by position: "val" is entry 3 and is read by
// m.Int(3). The compiler checks only the number of names, so a change of order must be made in
// both places.
constexpr std::array<std::string_view, 7> kTileMembers = {"idx",    "x",     "y",    "val",
                                                          "active", "linkX", "linkY"};
constexpr std::array<std::string_view, 4> kWallMembers = {"idx", "x", "y", "active"};
constexpr std::array<std::string_view, 3> kTailMembers = {"isMissionDst", "missionDstX",
                                                          "missionDstY"};

// Each record is filled where it lies in its list: a record built elsewhere and copied in would
// be stored in pieces and read back whole, which stalls on every entry.
void FillTile(const MemberView<7>& m, Tile& tile) {
  tile.idx = m.Int(0);
  tile.x = m.Int(1);
  tile.y = m.Int(2);
  tile.val = m.Int(3);
  tile.active = m.Bool(4);
  tile.linkX = m.Int(5);
  tile.linkY = m.Int(6);
}

void FillWall(const MemberView<4>& m, Wall& wall) {
  wall.idx = m.Int(0);
  wall.x = m.Int(1);
  wall.y = m.Int(2);
  wall.active = m.Bool(3);
}

void FillTail(const MemberView<3>& m, MapFileTail& tail) {
  tail.isMissionDst = m.Bool(0);
  tail.missionDstX = m.Int(1);
  tail.missionDstY = m.Int(2);
}

}  // namespace

const platform::NrbfMessage& PMapRecordReader::Next() {
  // The one message object is reused, so references into the previous message must not be used
  // after this call. The Read methods respect this by returning or filling records that hold their
  // own values.
  m_reader.ReadMessage(m_message);
  return m_message;
}

// Fills the header in place, so a throw part way leaves it partly filled. LoadBytes can accept
// that because it reads into a temporary object and drops it on failure.
void PMapRecordReader::ReadHeader(MapFileHeader& header) {
  const platform::NrbfMessage& message = Next();
  // The names must match the spelling in the stream, "zomebieHP" included, and their positions are
  // the numbers used in the reads below.
  MemberView<15> m({"moveCnt", "petCnt", "score", "step", "tileCnt", "tutorial", "missionType",
                    "missionCnt", "isSpecialPet", "specialPetCnt", "specialMissionCnt",
                    "isStartPoint", "zomebieHP", "zombiePeriod", "rndSkillZombieHP"});
  m.Bind(RootOfClass(message, "MapFileHeader"));
  header.moveCnt = m.Int(0);
  header.petCnt = m.Int(1);
  header.score = m.Int(2);
  m.IntArray(3, header.step);
  header.tileCnt = m.Int(4);
  header.tutorial = m.Bool(5);
  m.IntArray(6, header.missionType);
  m.IntArray(7, header.missionCnt);
  m.BoolArray(8, header.isSpecialPet);
  m.IntArray(9, header.specialPetCnt);
  header.specialMissionCnt = m.Int(10);
  m.BoolArray(11, header.isStartPoint);
  m.IntArray(12, header.zomebieHP);
  m.IntArray(13, header.zombiePeriod);
  header.rndSkillZombieHP = m.Int(14);
}

std::vector<Tile> PMapRecordReader::ReadTiles() {
  return ReadList<Tile, kTileMembers.size(), FillTile>(Next(), "Tile", kTileMembers);
}

std::vector<Wall> PMapRecordReader::ReadWalls() {
  return ReadList<Wall, kWallMembers.size(), FillWall>(Next(), "Wall", kWallMembers);
}

std::vector<MapFileTail> PMapRecordReader::ReadTail() {
  return ReadList<MapFileTail, kTailMembers.size(), FillTail>(Next(), "MapFileTail", kTailMembers);
}

ExtSetting PMapRecordReader::ReadExtSetting() {
  const platform::NrbfMessage& message = Next();
  MemberView<2> m({"booster", "counter"});
  m.Bind(RootOfClass(message, "ExtSetting"));
  // The fields are set by position, so the order of the names above must follow the order of the
  // fields in ExtSetting. The arrays are copied out and outlive the message.
  return ExtSetting{m.IntArray(0), m.IntArray(1)};
}

BombTimerSetting PMapRecordReader::ReadBombTimer() {
  const platform::NrbfMessage& message = Next();
  MemberView<2> m({"bombTimerMin", "bombTimerMax"});
  m.Bind(RootOfClass(message, "BombTimerSetting"));
  // Minimum first, then maximum: both are Int32, so an exchange would go unnoticed.
  return BombTimerSetting{m.Int(0), m.Int(1)};
}
