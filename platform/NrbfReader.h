#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NrbfMessage.h"
#include "platform/NrbfRecordType.h"

namespace platform {

// A truncated, damaged or unsupported message; the text names the byte offset where reading
// stopped.
class NrbfError : public std::runtime_error {
 public:
  NrbfError(const std::string& what, std::size_t offset);
  std::size_t offset() const { return m_offset; }

 private:
  std::size_t m_offset;
};

// Reads consecutive messages of the binary serialization format from a byte buffer, as data only:
// classes become named members, nothing is instantiated by name. Every length, count, id and
// reference is checked against the bytes that remain and against what the message declared, and
// a message may not hold more records or array elements than its input can justify.
class NrbfReader {
 public:
  static constexpr std::size_t kMaxRecordsPerMessage = 100000;
  static constexpr int kMaxDepth = 64;

  explicit NrbfReader(std::span<const std::uint8_t> bytes);

  // Reads the next message up to and including its end record. Throws NrbfError; the reader then
  // stands where reading stopped.
  NrbfMessage ReadMessage();
  // The same into a message whose storage is reused; it holds only the new message afterwards.
  void ReadMessage(NrbfMessage& message);
  bool AtEnd() const { return m_pos == m_bytes.size(); }
  std::size_t position() const { return m_pos; }

 private:
  // Failures are one call away, so that the readers that may fail carry no text of their own.
  [[noreturn]] void Fail(std::string_view what) const;
  [[noreturn]] void Fail(std::string_view before, std::int64_t number,
                         std::string_view after = {}) const;
  [[noreturn]] void FailRecordHere(std::uint8_t type) const;
  [[noreturn]] void FailAtEnd() const;
  // The small readers below run for nearly every byte; they stay inline.
  void Need(std::size_t count) const {
    if (count > Remaining()) {
      FailAtEnd();
    }
  }
  std::size_t Remaining() const { return m_bytes.size() - m_pos; }
  std::uint8_t ReadByte() {
    Need(1);
    return m_bytes[m_pos++];
  }
  std::int32_t ReadInt32() {
    Need(4);
    const auto value = static_cast<std::int32_t>(LoadLittleEndian<4>(m_bytes.data() + m_pos));
    m_pos += 4;
    return value;
  }
  template <std::size_t Size>
  static std::uint64_t LoadLittleEndian(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, bytes, Size);
    } else {
      for (std::size_t i = 0; i < Size; ++i) {
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
      }
    }
    return value;
  }
  // The bits of a primitive other than a char, from its bytes in the stream; the caller has made
  // sure they are all there. Int32 and Boolean, the types of nearly every value, are decoded in
  // place.
  static std::uint64_t LoadPrimitive(NrbfPrimitiveType type, const std::uint8_t* bytes) {
    if (type == NrbfPrimitiveType::Int32) {
      return static_cast<std::uint64_t>(
          static_cast<std::int64_t>(static_cast<std::int32_t>(LoadLittleEndian<4>(bytes))));
    }
    if (type == NrbfPrimitiveType::Boolean) {
      return bytes[0];
    }
    return LoadOtherPrimitive(type, bytes);
  }
  static std::uint64_t LoadOtherPrimitive(NrbfPrimitiveType type, const std::uint8_t* bytes);
  std::int32_t ReadCount();
  std::uint32_t ReadStringLength();
  std::string_view ReadString();
  void SkipString();
  std::uint64_t ReadPrimitive(NrbfPrimitiveType type);
  std::uint64_t ReadChar();
  NrbfPrimitiveType ReadPrimitiveType(bool forArray);

  void Reserve(NrbfMessage& message);
  // Counts the record and reads its type; library records, which may come before any other, are
  // read on the way.
  std::uint8_t ReadRecordType() {
    for (;;) {
      if (++m_records > kMaxRecordsPerMessage) {
        Fail("too many records in one message");
      }
      const std::uint8_t type = ReadByte();
      if (type != nrbf_record::kBinaryLibrary) {
        return type;
      }
      ReadLibrary();
    }
  }
  void ReadLibrary();
  // The value a record stands for. References, most entries of a list, are read right here.
  NrbfValue ReadValue(std::uint8_t recordType, int depth) {
    if (depth > kMaxDepth) {
      Fail("objects nested too deeply");
    }
    if (recordType == nrbf_record::kMemberReference) {
      return NrbfValue::Reference(ReadInt32());
    }
    return ReadRecord(recordType, depth);
  }
  NrbfValue ReadRecord(std::uint8_t recordType, int depth);  // every other record
  std::size_t AddObject(NrbfObject::Kind kind, std::int32_t id) {
    if (id == 0) {
      Fail("object id 0");
    }
    m_message->m_objects.emplace_back(kind, id);
    return m_message->m_objects.size() - 1;
  }
  std::size_t ReserveValues(std::size_t object, std::size_t count);
  void NoteReferences(std::size_t first, std::size_t count);
  std::int32_t ReadClass(std::uint8_t recordType, int depth);
  const NrbfClassInfo* DeclaredClass(std::int32_t metadataId);
  const NrbfClassInfo& ReadClassInfo(std::int32_t& id, bool system, bool typed);
  void ReadMemberTypes(NrbfClassInfo& info);
  NrbfBinaryType ReadBinaryType();
  void ReadAdditionalTypeInfo(NrbfMemberType& type);
  void ReadMembers(std::size_t object, const NrbfClassInfo& info, int depth);
  void ReadPrimitiveMembers(std::size_t object, const NrbfClassInfo& info);
  std::int32_t ReadBinaryArray(int depth);
  std::int32_t ReadPrimitiveArray(std::int32_t id, std::int32_t length, NrbfPrimitiveType type);
  std::int32_t ReadRecordArray(std::int32_t id, std::int32_t length, int depth);
  void TakeElements(std::size_t count);
  void IndexObjects();
  [[noreturn]] void FailDuplicate(std::int32_t id) const;
  void ResolveReferences();

  std::span<const std::uint8_t> m_bytes;
  std::size_t m_pos = 0;
  NrbfMessage* m_message = nullptr;
  std::size_t m_records = 0;
  std::size_t m_elementsLeft = 0;
  std::pair<std::int32_t, const NrbfClassInfo*> m_lastClass{};  // see DeclaredClass
  // Where the message's pool holds object values, in pool order: only these need resolving.
  std::vector<std::size_t> m_references;
};

}  // namespace platform
