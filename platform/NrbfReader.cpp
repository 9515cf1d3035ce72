/*
 * Decodes messages of the binary serialization format from a span of bytes into an NrbfMessage.
 * ReadMessage checks the header, then hands record after record to the readers below, which append
 * objects, values and text to the message and move m_pos past what they have read. Until the end
 * record, links between objects are plain ids and places in the pools are indices, because the
 * pools may still grow. IndexObjects then builds the lookup by id, which ResolveReferences needs
 * to turn ids into pointers and ReadMessage needs to find the root. Malformed data ends in Fail,
 * which throws an NrbfError with the current position.
 */
#include "platform/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "platform/NrbfRecordType.h"

namespace platform {
namespace {

using namespace nrbf_record;

// Array kinds of the binary array record that have lower bounds.
constexpr std::uint8_t kSingleOffset = 3;
// This is also the highest array kind, so ReadBinaryArray refuses any code above it.
constexpr std::uint8_t kRectangularOffset = 5;

// Words the error of FailRecordHere. ReadRecordArray takes both kinds of null run itself, so one
// that gets here was met somewhere else.
std::string RecordName(std::uint8_t type) {
  switch (type) {
    case kSerializedStreamHeader:
      return "stream header";
    case kMessageEnd:
      return "message end";
    case kObjectNullMultiple256:
    case kObjectNullMultiple:
      return "null run outside an array";
    case kMethodCall:
      return "method call";
    case kMethodReturn:
      return "method return";
    default:
      return "record type " + std::to_string(type);
  }
}

// Bytes a primitive takes in the stream; chars take one to four, the smallest is given.
std::size_t PrimitiveSize(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte:
    case NrbfPrimitiveType::Char:
      return 1;
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16:
      return 2;
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Single:
      return 4;
    // The 64-bit types. Decimal, null and string types would land here too, but ReadPrimitiveType
    // refuses them before a size is asked for.
    default:
      return 8;
  }
}

// LoadOtherPrimitive uses this to decide on sign extension, which matters only for types under
// eight bytes; the 64-bit ones have no higher bits to fill.
bool IsSigned(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::SByte:
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::TimeSpan:
    case NrbfPrimitiveType::DateTime:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The offset goes into the text as well as the field, as in "unexpected end of data at byte 12".
NrbfError::NrbfError(const std::string& what, std::size_t offset)
    : std::runtime_error(what + " at byte " + std::to_string(offset)), m_offset(offset) {}

NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

// The position reported is where reading stands, which can lie past the start of the offending
// item.
void NrbfReader::Fail(std::string_view what) const {
  throw NrbfError(std::string(what), m_pos);
}

void NrbfReader::Fail(std::string_view before, std::int64_t number, std::string_view after) const {
  Fail(std::string(before) + std::to_string(number) + std::string(after));
}

// Gives the value as 64 bits. Unsigned and floating-point types keep zeros above their own bytes.
std::uint64_t NrbfReader::LoadOtherPrimitive(NrbfPrimitiveType type, const std::uint8_t* bytes) {
  const std::size_t size = PrimitiveSize(type);
  std::uint64_t bits = size == 1   ? bytes[0]
                       : size == 2 ? LoadLittleEndian<2>(bytes)
                       : size == 4 ? LoadLittleEndian<4>(bytes)
                                   : LoadLittleEndian<8>(bytes);
  // Fills the upper bits of a negative number: an Int16 stored as FE FF loads as 0xFFFE, has its
  // top bit set and becomes 0xFFFFFFFFFFFFFFFE, which is -2. The size test also avoids a shift by
  // 64, which is undefined.
  if (IsSigned(type) && size < 8 && (bits >> (8 * size - 1)) != 0) {
    bits |= ~std::uint64_t{0} << (8 * size);
  }
  return bits;
}

void NrbfReader::FailRecordHere(std::uint8_t type) const {
  Fail(RecordName(type) + " cannot occur here");
}

void NrbfReader::FailAtEnd() const {
  Fail("unexpected end of data");
}

// Counts are signed in the stream. Refusing negative ones here lets callers cast to std::size_t
// without getting a huge number.
std::int32_t NrbfReader::ReadCount() {
  const std::int32_t count = ReadInt32();
  if (count < 0) {
    Fail("negative count ", count);
  }
  return count;
}

// The length prefix of a string, seven bits a byte, checked against the bytes left.
std::uint32_t NrbfReader::ReadStringLength() {
  std::uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = ReadByte();
    // Four bytes give 28 bits, so the fifth may add only three more, for at most 2^31 - 1. The
    // test also refuses a fifth byte with its continuation bit set, which bounds the loop.
    if (shift == 28 && byte > 0x07) {
      Fail("string length out of range");
    }
    // The low group comes first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
    length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) {
      break;
    }
  }
  // Checked here so that ReadString can copy the bytes, and SkipString step over them, without a
  // test of their own.
  Need(length);
  return length;
}

// A string, kept in the message's text; the text has room for all the bytes of the message.
std::string_view NrbfReader::ReadString() {
  const std::uint32_t length = ReadStringLength();
  std::vector<char>& text = m_message->m_text;
  const auto* start = reinterpret_cast<const char*>(m_bytes.data() + m_pos);
  // Copied so that the message's names do not point into the reader's bytes. The insert must stay
  // within the room made by Reserve, or the views handed out before would dangle.
  text.insert(text.end(), start, start + length);
  m_pos += length;
  return {text.data() + text.size() - length, length};
}

// A string that nothing reads, such as the class name of a class-typed member.
void NrbfReader::SkipString() {
  // The right side is evaluated first, so the length is added to the position after the prefix.
  m_pos += ReadStringLength();
}

// Refuses a code before any value of that type is read, so the readers of values meet only types
// they can size. The flag forArray merely picks the wording of the error.
NrbfPrimitiveType NrbfReader::ReadPrimitiveType(bool forArray) {
  const std::uint8_t code = ReadByte();
  if (code == 0 || code == 4 || code > 18) {
    Fail("unknown primitive type ", code);
  }
  const auto type = static_cast<NrbfPrimitiveType>(code);
  if (type == NrbfPrimitiveType::Decimal) {
    Fail("decimal values are not supported");
  }
  if (type == NrbfPrimitiveType::Null || type == NrbfPrimitiveType::String) {
    Fail(forArray ? "array of primitive type " : "member of primitive type ", code);
  }
  return type;
}

std::uint64_t NrbfReader::ReadPrimitive(NrbfPrimitiveType type) {
  // Taken apart because the length of a char is known only from its lead byte, so there is no size
  // to check in advance.
  if (type == NrbfPrimitiveType::Char) {
    return ReadChar();
  }
  const std::size_t size = PrimitiveSize(type);
  Need(size);
  const std::uint64_t bits = LoadPrimitive(type, m_bytes.data() + m_pos);
  m_pos += size;
  return bits;
}

// A char is written as its UTF-8 bytes.
std::uint64_t NrbfReader::ReadChar() {
  const std::uint8_t lead = ReadByte();
  // The lead byte tells how many bytes follow, and the mask strips its length bits. E2 82 AC has
  // two more bytes: E2 & 0x0F = 2, then 0x82, then 0x20AC.
  const std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  std::uint64_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (std::size_t i = 0; i < extra; ++i) {
    code = (code << 6) | (ReadByte() & 0x3F);
  }
  return code;
}

void NrbfReader::ReadLibrary() {
  const std::int32_t id = ReadInt32();
  const std::string_view name = ReadString();
  // ReadClassInfo takes the first entry with a matching id, so a second one under the same id
  // would never be found.
  for (const auto& [known, unused] : m_message->m_libraries) {
    if (known == id) {
      Fail("library id ", id, " declared twice");
    }
  }
  m_message->m_libraries.emplace_back(id, name);
}

// Starts from an empty message; the other overload reuses the storage of the message it is given.
NrbfMessage NrbfReader::ReadMessage() {
  NrbfMessage message;
  ReadMessage(message);
  return message;
}

void NrbfReader::ReadMessage(NrbfMessage& message) {
  message.Clear();
  m_message = &message;
  m_records = 0;
  // A null run claims many array places with a few bytes, so the data's length alone does not
  // bound the pool. This budget does: 100 bytes allow 4 * 100 + 1024 = 1424 elements, shared by
  // all arrays and member lists of the message.
  m_elementsLeft = 4 * m_bytes.size() + 1024;
  // The cached class and the noted places belong to the message read before and mean nothing in
  // this one.
  m_lastClass = {};
  m_references.clear();
  Reserve(message);
  if (ReadRecordType() != kSerializedStreamHeader) {
    Fail("a message must start with its header");
  }
  const std::int32_t rootId = ReadInt32();
  ReadInt32();  // header id
  const std::int32_t major = ReadInt32();
  const std::int32_t minor = ReadInt32();
  if (major != 1 || minor != 0) {
    Fail("unsupported format version");
  }
  for (std::uint8_t type = ReadRecordType(); type != kMessageEnd; type = ReadRecordType()) {
    const NrbfValue value = ReadValue(type, 0);
    // A reference to an object has the kind Object too, so its record type is tested separately;
    // nulls and bare primitives fail on the kind.
    if (value.kind() != NrbfValue::Kind::Object || type == kMemberReference) {
      Fail("a message holds objects only at its top level");
    }
  }
  // The order matters: resolving and the search for the root both use the lookup built here. Both
  // also need every object read, since a reference may name an object that comes later.
  IndexObjects();
  ResolveReferences();
  message.m_root = message.Find(rootId);
  if (message.m_root == nullptr) {
    Fail("the root object ", rootId, " is missing");
  }
  m_message = nullptr;
}

// Room for what the bytes left usually hold, so that a message rarely moves its storage while it
// is read; every value takes at least one byte of its own and every object, like every value that
// names one, several. The text gets room for every byte left, which no message can outgrow: the
// views into it must never move.
void NrbfReader::Reserve(NrbfMessage& message) {
  // With 3200 bytes left this makes room for 800 values, 100 objects and 100 references. These are
  // estimates, and the lists may still grow and move; only the text must not.
  constexpr std::size_t kBytesPerValue = 4;
  constexpr std::size_t kBytesPerObject = 32;
  message.m_values.reserve(Remaining() / kBytesPerValue);
  message.m_objects.reserve(Remaining() / kBytesPerObject);
  message.m_text.reserve(Remaining());
  m_references.reserve(Remaining() / kBytesPerObject);
}

// Reads the record whose type byte has just been taken. Records that make an object add it to the
// message and return a reference holding its id; a typed primitive or a null comes back as the
// value itself.
NrbfValue NrbfReader::ReadRecord(std::uint8_t recordType, int depth) {
  switch (recordType) {
    case kClassWithId:
    case kSystemClassWithMembers:
    case kClassWithMembers:
    case kSystemClassWithMembersAndTypes:
    case kClassWithMembersAndTypes:
      return NrbfValue::Reference(ReadClass(recordType, depth));
    case kBinaryObjectString: {
      const std::int32_t id = ReadInt32();
      const std::size_t text = AddObject(NrbfObject::Kind::String, id);
      m_message->m_objects[text].m_text = ReadString();
      return NrbfValue::Reference(id);
    }
    case kBinaryArray:
      return NrbfValue::Reference(ReadBinaryArray(depth));
    case kArraySinglePrimitive: {
      // Id and length are read in statements of their own because the order in which call
      // arguments are evaluated is not fixed, while the order in the stream is.
      const std::int32_t id = ReadInt32();
      const std::int32_t length = ReadCount();
      return NrbfValue::Reference(ReadPrimitiveArray(id, length, ReadPrimitiveType(true)));
    }
    case kArraySingleObject:
    case kArraySingleString: {
      const std::int32_t id = ReadInt32();
      return NrbfValue::Reference(ReadRecordArray(id, ReadCount(), depth));
    }
    case kMemberPrimitiveTyped: {
      // Read ahead of the call for the same reason: the type must leave the stream before its
      // value.
      const NrbfPrimitiveType type = ReadPrimitiveType(false);
      return NrbfValue::Primitive(type, ReadPrimitive(type));
    }
    case kObjectNull:
      return NrbfValue();
    default:
      // Steps back over the type byte so that the error gives the offset of the record, not of the
      // byte after it.
      --m_pos;
      FailRecordHere(recordType);
  }
}

// Gives an object its run of places in the message's pool, before any nested object takes
// places of its own.
std::size_t NrbfReader::ReserveValues(std::size_t object, std::size_t count) {
  // The new places start as default values, which stand for null; ReadRecordArray relies on this
  // when it steps over null runs. Nested objects append behind the run, so each object's values
  // stay side by side.
  std::vector<NrbfValue>& pool = m_message->m_values;
  NrbfObject& target = m_message->m_objects[object];
  target.m_first = pool.size();
  target.m_count = count;
  pool.resize(pool.size() + count);
  return target.m_first;
}

// Notes where the object values among an object's values lie, once the object is read: they are
// resolved, in this order, when the message has ended.
void NrbfReader::NoteReferences(std::size_t first, std::size_t count) {
  const std::vector<NrbfValue>& pool = m_message->m_values;
  for (std::size_t place = first; place < first + count; ++place) {
    if (pool[place].kind() == NrbfValue::Kind::Object) {
      // The place is noted as an index because the pool may move while later records are read. A
      // nested object is finished before its holder, so its references are noted first.
      m_references.push_back(place);
    }
  }
}

// The latest declaration of a class id. Instances of one class usually follow each other, so the
// class last declared or looked up is tried first.
const NrbfClassInfo* NrbfReader::DeclaredClass(std::int32_t metadataId) {
  // Without the null test an id of 0 would match the empty cache and return no layout.
  if (m_lastClass.second != nullptr && m_lastClass.first == metadataId) {
    return m_lastClass.second;
  }
  const auto& declared = m_message->m_classById;
  // Searched from the back so that the latest of several declarations under one id is found.
  for (auto entry = declared.rbegin(); entry != declared.rend(); ++entry) {
    if (entry->first == metadataId) {
      m_lastClass = *entry;
      return entry->second;
    }
  }
  Fail("class metadata ", metadataId, " was not declared before");
}

// A record either declares its layout in full or names an earlier one. A declared layout is filed
// under the id of the object that brought it, and later kClassWithId records give that id as their
// metadata id.
std::int32_t NrbfReader::ReadClass(std::uint8_t recordType, int depth) {
  std::int32_t id = 0;
  const NrbfClassInfo* info = nullptr;
  if (recordType == kClassWithId) {
    id = ReadInt32();
    info = DeclaredClass(ReadInt32());
  } else {
    const bool system =
        recordType == kSystemClassWithMembers || recordType == kSystemClassWithMembersAndTypes;
    const bool typed =
        recordType == kSystemClassWithMembersAndTypes || recordType == kClassWithMembersAndTypes;
    info = &ReadClassInfo(id, system, typed);
    m_message->m_classById.emplace_back(id, info);
    // The cache must follow each declaration: if this id was declared before, DeclaredClass would
    // otherwise go on returning the older layout.
    m_lastClass = {id, info};
  }
  // An index, not a reference, is kept: reading nested objects can make the object list move.
  const std::size_t object = AddObject(NrbfObject::Kind::Class, id);
  m_message->m_objects[object].m_classInfo = info;
  // True only for a class declared with types, since ReadMemberTypes alone sets it; a class
  // without types goes through ReadMembers.
  if (info->primitiveOnly) {
    ReadPrimitiveMembers(object, *info);
    return id;
  }
  ReadMembers(object, *info, depth);
  return id;
}

const NrbfClassInfo& NrbfReader::ReadClassInfo(std::int32_t& id, bool system, bool typed) {
  NrbfClassInfo& info = m_message->NewClass();
  id = ReadInt32();
  info.name = ReadString();
  info.shortName = NrbfObject::ShortName(info.name);
  const std::int32_t count = ReadCount();
  // The check comes before the reserve, so a false count fails instead of asking for a huge
  // allocation.
  Need(static_cast<std::size_t>(count));  // every name takes at least its length byte
  TakeElements(static_cast<std::size_t>(count));
  info.memberNames.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    info.memberNames.push_back(ReadString());
  }
  if (typed) {
    ReadMemberTypes(info);
  }
  if (!system) {
    const std::int32_t libraryId = ReadInt32();
    const auto library = std::find_if(m_message->m_libraries.begin(), m_message->m_libraries.end(),
                                      [&](const auto& entry) { return entry.first == libraryId; });
    if (library == m_message->m_libraries.end()) {
      Fail("library ", libraryId, " was not declared before");
    }
    // Only classes outside the system library reach this; for the others the library stays empty,
    // as NewClass left it.
    info.library = library->second;
  }
  return info;
}

void NrbfReader::ReadMemberTypes(NrbfClassInfo& info) {
  const std::size_t count = info.memberNames.size();
  Need(count);
  info.memberTypes.resize(count);
  // The stream lists the type codes of all members first and their additional information
  // afterwards, in the same order, hence two passes. The resize above gives fresh entries because
  // NewClass cleared the list.
  for (NrbfMemberType& type : info.memberTypes) {
    type.binaryType = ReadBinaryType();
  }
  info.primitiveOnly = true;
  std::size_t fixedSize = 0;
  for (NrbfMemberType& type : info.memberTypes) {
    ReadAdditionalTypeInfo(type);
    info.primitiveOnly = info.primitiveOnly && type.binaryType == NrbfBinaryType::Primitive;
    // One char makes the total unknown for good, as the other branch no longer adds once kNotFixed
    // is set. Int32, Boolean and Double give 4 + 1 + 8 = 13.
    if (type.primitiveType == NrbfPrimitiveType::Char) {
      fixedSize = NrbfClassInfo::kNotFixed;
    } else if (fixedSize != NrbfClassInfo::kNotFixed) {
      fixedSize += type.size;
    }
  }
  info.fixedSize = info.primitiveOnly ? fixedSize : NrbfClassInfo::kNotFixed;
}

NrbfBinaryType NrbfReader::ReadBinaryType() {
  const std::uint8_t code = ReadByte();
  // PrimitiveArray is the last enumerator, so every code let through has a name to cast to.
  if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
    Fail("unknown member type ", code);
  }
  return static_cast<NrbfBinaryType>(code);
}

// What follows a type code depends on the code. Parts that nothing uses are still read past, or
// the information of the next member would start at the wrong byte.
void NrbfReader::ReadAdditionalTypeInfo(NrbfMemberType& type) {
  switch (type.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
      type.primitiveType = ReadPrimitiveType(type.binaryType == NrbfBinaryType::PrimitiveArray);
      type.size = static_cast<std::uint8_t>(PrimitiveSize(type.primitiveType));
      break;
    case NrbfBinaryType::SystemClass:
      SkipString();
      break;
    case NrbfBinaryType::Class:
      SkipString();
      ReadInt32();  // library of the member's class
      break;
    default:
      break;
  }
}

// Reads members that may be records of their own. A member declared primitive has its bare value
// in the stream; any other, or one of a class without types, starts with a record type.
void NrbfReader::ReadMembers(std::size_t object, const NrbfClassInfo& info, int depth) {
  const std::size_t count = info.memberNames.size();
  const std::size_t first = ReserveValues(object, count);
  const NrbfMemberType* types = info.memberTypes.empty() ? nullptr : info.memberTypes.data();
  for (std::size_t i = 0; i < count; ++i) {
    NrbfValue value;
    if (types != nullptr && types[i].binaryType == NrbfBinaryType::Primitive) {
      value = NrbfValue::Primitive(types[i].primitiveType, ReadPrimitive(types[i].primitiveType));
    } else {
      const std::uint8_t recordType = ReadRecordType();
      value = ReadValue(recordType, depth + 1);
    }
    // Stored by index and only after the value is complete, because reading a nested object can
    // grow the pool and move its storage.
    m_message->m_values[first + i] = value;
  }
  NoteReferences(first, count);
}

// Members that are all primitives hold no object of their own: they go straight to the pool. When
// the bytes of all of them are there, as in any whole file, they are read without a check each.
// Nearly every record of a level file comes here, so the body is inlined into ReadClass.
inline void NrbfReader::ReadPrimitiveMembers(std::size_t object, const NrbfClassInfo& info) {
  std::vector<NrbfValue>& pool = m_message->m_values;
  NrbfObject& target = m_message->m_objects[object];
  target.m_first = pool.size();
  target.m_count = info.memberTypes.size();
  // A class with a char has kNotFixed here, the largest std::size_t, so the test fails and it
  // takes the checked loop below. So does a record cut short, which then fails at the member where
  // the data ends.
  if (info.fixedSize <= Remaining()) {
    const std::uint8_t* bytes = m_bytes.data() + m_pos;
    for (const NrbfMemberType& type : info.memberTypes) {
      pool.push_back(
          NrbfValue::Primitive(type.primitiveType, LoadPrimitive(type.primitiveType, bytes)));
      bytes += type.size;
    }
    m_pos += info.fixedSize;
    return;
  }
  for (const NrbfMemberType& type : info.memberTypes) {
    pool.push_back(NrbfValue::Primitive(type.primitiveType, ReadPrimitive(type.primitiveType)));
  }
}

std::int32_t NrbfReader::ReadBinaryArray(int depth) {
  const std::int32_t id = ReadInt32();
  const std::uint8_t arrayType = ReadByte();
  if (arrayType > kRectangularOffset) {
    Fail("unknown array kind ", arrayType);
  }
  if (ReadInt32() != 1) {
    Fail("only single-dimension arrays are supported");
  }
  const std::int32_t length = ReadCount();
  // The kinds from kSingleOffset up carry a lower bound for the one dimension. It is read past and
  // dropped, so elements count from 0 whatever it says.
  if (arrayType >= kSingleOffset) {
    ReadInt32();  // lower bound
  }
  NrbfMemberType element;
  element.binaryType = ReadBinaryType();
  ReadAdditionalTypeInfo(element);
  // Primitive elements follow as bare values, while those of every other type are records, so the
  // two need different readers.
  if (element.binaryType == NrbfBinaryType::Primitive) {
    return ReadPrimitiveArray(id, length, element.primitiveType);
  }
  return ReadRecordArray(id, length, depth);
}

// Primitive elements hold no object of their own: they go straight to the pool. Only chars, of one
// to four bytes each, can run past the data once the length has been checked.
std::int32_t NrbfReader::ReadPrimitiveArray(std::int32_t id, std::int32_t length,
                                            NrbfPrimitiveType type) {
  const std::size_t array = AddObject(NrbfObject::Kind::Array, id);
  const auto count = static_cast<std::size_t>(length);
  const std::size_t size = PrimitiveSize(type);
  // Dividing the bytes left avoids an overflow that count * size could have. With 10 bytes left
  // and Int32 elements, 10 / 4 = 2, so a count of 3 fails.
  if (count > Remaining() / size) {
    Fail("array longer than the data left");
  }
  TakeElements(count);
  std::vector<NrbfValue>& pool = m_message->m_values;
  NrbfObject& target = m_message->m_objects[array];
  target.m_first = pool.size();
  target.m_count = count;
  // Each char must find its own end, so these go one by one through the checked reader; the loop
  // below steps by a fixed size.
  if (type == NrbfPrimitiveType::Char) {
    for (std::size_t i = 0; i < count; ++i) {
      pool.push_back(NrbfValue::Primitive(type, ReadChar()));
    }
    return id;
  }
  const std::uint8_t* bytes = m_bytes.data() + m_pos;
  for (std::size_t i = 0; i < count; ++i, bytes += size) {
    pool.push_back(NrbfValue::Primitive(type, LoadPrimitive(type, bytes)));
  }
  m_pos += count * size;
  return id;
}

std::int32_t NrbfReader::ReadRecordArray(std::int32_t id, std::int32_t length, int depth) {
  const std::size_t array = AddObject(NrbfObject::Kind::Array, id);
  const auto count = static_cast<std::size_t>(length);
  TakeElements(count);
  const std::size_t first = ReserveValues(array, count);
  // The step is left to the body, since a null run fills several places and any other record fills
  // one.
  for (std::size_t i = 0; i < count;) {
    const std::uint8_t type = ReadRecordType();
    if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) {
      const std::int32_t nulls = type == kObjectNullMultiple256 ? ReadByte() : ReadInt32();
      // With 10 places and 3 filled, a run of 7 fits and one of 8 fails. A run below 1 is refused
      // because it would not move i forward.
      if (nulls < 1 || static_cast<std::size_t>(nulls) > count - i) {
        Fail("null run of ", nulls, " does not fit the array");
      }
      i += static_cast<std::size_t>(nulls);  // the places hold nulls already
    } else {
      const NrbfValue value = ReadValue(type, depth + 1);
      m_message->m_values[first + i++] = value;
    }
  }
  NoteReferences(first, count);
  return id;
}

// Compared before subtracting, since the unsigned budget would wrap around below zero.
void NrbfReader::TakeElements(std::size_t count) {
  if (count > m_elementsLeft) {
    Fail("more elements than the data can hold");
  }
  m_elementsLeft -= count;
}

// Ids that lie close together, as a writer hands them out, get a table by id; others a sorted
// index. Either way an id used twice fails, naming the smallest such id.
void NrbfReader::IndexObjects() {
  NrbfMessage& message = *m_message;
  const std::vector<NrbfObject>& objects = message.m_objects;
  // With no objects both lookups stay empty, so ReadMessage goes on to report the root as missing.
  if (objects.empty()) {
    return;
  }
  const auto [lowest, highest] = std::minmax_element(
      objects.begin(), objects.end(), [](const auto& a, const auto& b) { return a.id() < b.id(); });
  // Worked out in 64 bits because the distance between two 32-bit ids may not fit in 32.
  const std::int64_t range = static_cast<std::int64_t>(highest->id()) - lowest->id() + 1;
  // The table may have about two places for each object: 100 objects with ids from 1 to 150 span
  // 150, within 2 * 100 + 16 = 216, and get a table. Ids spread further would waste memory on
  // empty places.
  if (range <= 2 * static_cast<std::int64_t>(objects.size()) + 16) {
    message.m_firstId = lowest->id();
    message.m_places.assign(static_cast<std::size_t>(range), NrbfMessage::kNoObject);
    std::optional<std::int32_t> duplicate;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const std::int32_t id = objects[i].id();
      std::uint32_t& place = message.m_places[static_cast<std::size_t>(id - message.m_firstId)];
      if (place != NrbfMessage::kNoObject) {
        // The loop runs on after a repeat, because a smaller repeated id may still come; the
        // minimum matches what the sorted index below would report.
        duplicate = std::min(duplicate.value_or(id), id);
      }
      place = static_cast<std::uint32_t>(i);
    }
    if (duplicate) {
      FailDuplicate(*duplicate);
    }
    return;
  }
  std::vector<std::pair<std::int32_t, std::size_t>>& index = message.m_index;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    index.emplace_back(objects[i].id(), i);
  }
  // Sorting serves the binary search of FindInIndex and puts equal ids side by side, so the first
  // pair found has the smallest repeated id.
  std::sort(index.begin(), index.end());
  const auto duplicate = std::adjacent_find(
      index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first == b.first; });
  if (duplicate != index.end()) {
    FailDuplicate(duplicate->first);
  }
}

void NrbfReader::FailDuplicate(std::int32_t id) const {
  Fail("object id ", id, " used twice");
}

// Runs once the pool and the object list have stopped growing, so the pointers set here stay good.
// Growing either afterwards would break them.
void NrbfReader::ResolveReferences() {
  std::vector<NrbfValue>& pool = m_message->m_values;
  for (std::size_t place : m_references) {
    NrbfValue& value = pool[place];
    const NrbfObject* target = m_message->Find(value.referenceId());
    if (target == nullptr) {
      Fail("reference to missing object ", value.referenceId());
    }
    value.Resolve(target);
  }
  for (NrbfObject& object : m_message->m_objects) {
    // Turns the place kept during reading into a pointer, which is what values() and Member use.
    object.m_values = pool.data() + object.m_first;
  }
}

}  // namespace platform
