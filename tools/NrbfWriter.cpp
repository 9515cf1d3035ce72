/*
 * Appends binary serialization records to one growing byte buffer. The caller decides the order:
 * BeginMessage, then libraries, class and array records each followed by their values, then
 * EndMessage. Object and library ids are the caller's too, and the writer remembers only which
 * class layouts the current message already holds. Everything ends in Byte, with Int32 and String
 * as the shared building blocks.
 */
#include "tools/NrbfWriter.h"

#include "platform/NrbfRecordType.h"

namespace {

using platform::NrbfBinaryType;
using platform::NrbfPrimitiveType;
using namespace platform::nrbf_record;

}  // namespace

void NrbfWriter::BeginMessage(std::int32_t rootId) {
  // Layout ids count within one message only, so they are forgotten here. The bytes stay, and a
  // second message is appended to the first.
  m_layoutIds.clear();
  Byte(kSerializedStreamHeader);
  Int32(rootId);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

void NrbfWriter::EndMessage() {
  Byte(kMessageEnd);
}

void NrbfWriter::Library(std::int32_t id, std::string_view name) {
  Byte(kBinaryLibrary);
  Int32(id);
  String(name);
}

void NrbfWriter::ClassRecord(std::int32_t id, const NrbfClassLayout& layout) {
  // Layouts are recognised by name alone, so one name must keep the same members throughout a
  // message.
  const auto known = m_layoutIds.find(layout.name);
  if (known != m_layoutIds.end()) {
    Byte(kClassWithId);
    Int32(id);
    Int32(known->second);
    return;
  }
  m_layoutIds.emplace(layout.name, id);
  Byte(layout.libraryId == 0 ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes);
  Int32(id);
  String(layout.name);
  Int32(static_cast<std::int32_t>(layout.members.size()));
  for (const NrbfMember& member : layout.members) {
    String(member.name);
  }
  MemberTypes(layout.members);
  // This follows the choice of record above: only the record for non-system classes carries a
  // library id, and it comes after the member types.
  if (layout.libraryId != 0) {
    Int32(layout.libraryId);
  }
}

// Two passes, because the format puts the type bytes of all members first and their extra details
// after them, in the same order.
void NrbfWriter::MemberTypes(const std::vector<NrbfMember>& members) {
  for (const NrbfMember& member : members) {
    Byte(static_cast<std::uint8_t>(member.type));
  }
  for (const NrbfMember& member : members) {
    switch (member.type) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        Byte(static_cast<std::uint8_t>(member.primitive));
        break;
      case NrbfBinaryType::SystemClass:
        String(member.className);
        break;
      case NrbfBinaryType::Class:
        String(member.className);
        Int32(member.libraryId);
        break;
      default:
        break;
    }
  }
}

// Lowest byte first: 258 becomes 02 01 00 00. Shifting the unsigned value keeps negative numbers
// well defined.
void NrbfWriter::Int32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    Byte(static_cast<std::uint8_t>(bits >> shift));
  }
}

void NrbfWriter::Boolean(bool value) {
  Byte(value ? 1 : 0);
}

void NrbfWriter::Reference(std::int32_t id) {
  Byte(kMemberReference);
  Int32(id);
}

// Picks the shortest record: zero writes nothing, 255 nulls take two bytes and 256 take five.
void NrbfWriter::Nulls(std::size_t count) {
  if (count == 1) {
    Byte(kObjectNull);
  } else if (count > 1 && count < 256) {
    Byte(kObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else if (count >= 256) {
    Byte(kObjectNullMultiple);
    Int32(static_cast<std::int32_t>(count));
  }
}

void NrbfWriter::Int32Array(std::int32_t id, std::span<const std::int32_t> values) {
  Byte(kArraySinglePrimitive);
  Int32(id);
  Int32(static_cast<std::int32_t>(values.size()));
  Byte(static_cast<std::uint8_t>(NrbfPrimitiveType::Int32));
  for (std::int32_t value : values) {
    Int32(value);
  }
}

void NrbfWriter::BooleanArray(std::int32_t id, const std::vector<bool>& values) {
  Byte(kArraySinglePrimitive);
  Int32(id);
  Int32(static_cast<std::int32_t>(values.size()));
  Byte(static_cast<std::uint8_t>(NrbfPrimitiveType::Boolean));
  for (bool value : values) {
    Boolean(value);
  }
}

// The records that follow must fill exactly length elements, where a run of nulls counts for as
// many as it holds.
void NrbfWriter::ClassArray(std::int32_t id, std::size_t length, std::string_view elementClass,
                            std::int32_t libraryId) {
  Byte(kBinaryArray);
  Int32(id);
  Byte(0);   // a single-dimension array
  Int32(1);  // rank
  Int32(static_cast<std::int32_t>(length));
  Byte(static_cast<std::uint8_t>(NrbfBinaryType::Class));
  String(elementClass);
  Int32(libraryId);
}

// The byte length goes first, seven bits at a time from the lowest, with the top bit set while
// more follow: 300 becomes AC 02. The loop body runs once even for empty text, which gives a
// single 0.
void NrbfWriter::String(std::string_view text) {
  std::size_t length = text.size();
  do {
    const auto low = static_cast<std::uint8_t>(length & 0x7F);
    length >>= 7;
    Byte(length != 0 ? (low | 0x80) : low);
  } while (length != 0);
  m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}
