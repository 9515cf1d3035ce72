#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/NrbfMessage.h"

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
  [[noreturn]] void Fail(const std::string& what) const;
  void Need(std::size_t count) const;
  std::size_t Remaining() const { return m_bytes.size() - m_pos; }
  std::uint8_t ReadByte();
  std::int32_t ReadInt32();
  std::int32_t ReadCount();
  std::uint64_t ReadLittleEndian(std::size_t size);  // 1, 2, 4 or 8 bytes
  template <std::size_t Size>
  std::uint64_t ReadFixed() {
    Need(Size);
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, m_bytes.data() + m_pos, Size);
    } else {
      for (std::size_t i = 0; i < Size; ++i) {
        value |= static_cast<std::uint64_t>(m_bytes[m_pos + i]) << (8 * i);
      }
    }
    m_pos += Size;
    return value;
  }
  std::string ReadString();
  std::uint64_t ReadPrimitive(NrbfPrimitiveType type);
  std::uint64_t ReadOtherPrimitive(NrbfPrimitiveType type);  // all but Int32 and Boolean
  NrbfPrimitiveType ReadPrimitiveType(bool forArray);

  void Reserve(NrbfMessage& message) const;
  std::uint8_t ReadRecordType();
  void ReadLibrary();
  NrbfValue ReadValue(std::uint8_t recordType, int depth);
  std::size_t AddObject(NrbfObject::Kind kind, std::int32_t id);
  void CommitValues(std::size_t object, std::size_t firstOnStack);
  std::int32_t ReadClass(std::uint8_t recordType, int depth);
  const NrbfClassInfo& ReadClassInfo(std::int32_t& id, bool system, bool typed);
  void ReadMemberTypes(NrbfClassInfo& info);
  void ReadMembers(const NrbfClassInfo& info, int depth);
  void ReadPrimitiveMembers(std::size_t object, const NrbfClassInfo& info);
  std::int32_t ReadBinaryArray(int depth);
  std::int32_t ReadPrimitiveArray(std::int32_t id, std::int32_t length, NrbfPrimitiveType type);
  std::int32_t ReadRecordArray(std::int32_t id, std::int32_t length, int depth);
  void TakeElements(std::size_t count);
  void IndexObjects();
  void ResolveReferences();

  std::span<const std::uint8_t> m_bytes;
  std::size_t m_pos = 0;
  NrbfMessage* m_message = nullptr;
  std::size_t m_records = 0;
  std::size_t m_elementsLeft = 0;
  std::vector<NrbfValue> m_stack;  // values of the objects being read, innermost last
};

}  // namespace platform
