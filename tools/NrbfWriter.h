#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NrbfObject.h"

// One member of a class as the writer declares it.
struct NrbfMember {
  std::string name;
  platform::NrbfBinaryType type = platform::NrbfBinaryType::Primitive;
  platform::NrbfPrimitiveType primitive = platform::NrbfPrimitiveType::Int32;
  std::string className;  // for class-typed members
  std::int32_t libraryId = 0;
};

struct NrbfClassLayout {
  std::string name;
  std::vector<NrbfMember> members;
  std::int32_t libraryId = 0;  // 0: a system class
};

// Writes messages of the binary serialization format record by record, as the platform's
// standard serializer lays them out: a class's full layout on its first instance in a message and
// a reference to that layout afterwards, member values inline for primitives and as references
// otherwise, and runs of nulls.
class NrbfWriter {
 public:
  void BeginMessage(std::int32_t rootId);
  void EndMessage();
  void Library(std::int32_t id, std::string_view name);
  // The record that opens a class instance; its member values follow.
  void ClassRecord(std::int32_t id, const NrbfClassLayout& layout);
  void Int32(std::int32_t value);
  void Boolean(bool value);
  void Reference(std::int32_t id);
  void Nulls(std::size_t count);
  void Int32Array(std::int32_t id, std::span<const std::int32_t> values);
  void BooleanArray(std::int32_t id, const std::vector<bool>& values);
  // The record that opens an array of class instances; its elements follow.
  void ClassArray(std::int32_t id, std::size_t length, std::string_view elementClass,
                  std::int32_t libraryId);

  const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

 private:
  void Byte(std::uint8_t value) { m_bytes.push_back(value); }
  void String(std::string_view text);
  void MemberTypes(const std::vector<NrbfMember>& members);

  std::vector<std::uint8_t> m_bytes;
  std::map<std::string, std::int32_t, std::less<>> m_layoutIds;
};
