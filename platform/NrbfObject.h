#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/NrbfValue.h"

namespace platform {

// The type codes of members and array elements.
enum class NrbfBinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

struct NrbfMemberType {
  NrbfBinaryType binaryType = NrbfBinaryType::Object;
  NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;  // for primitives and their arrays
  std::uint8_t size = 0;  // bytes of a primitive in the stream; the fewest for a char
};

// The layout of a class as a message declares it once and later records reuse. A class declared
// without member types has every member value written as a record of its own. The names are the
// message's text (see NrbfMessage).
struct NrbfClassInfo {
  static constexpr std::size_t kNotFixed = ~std::size_t{0};

  std::string_view name;
  std::string_view shortName;  // see NrbfObject::ShortName
  std::string_view library;    // empty for system classes
  std::vector<std::string_view> memberNames;
  std::vector<NrbfMemberType> memberTypes;  // empty when not declared
  bool primitiveOnly = false;               // every member is declared a primitive
  // The bytes an instance's members take when every one is a primitive of fixed size, else
  // kNotFixed.
  std::size_t fixedSize = kNotFixed;

  // Back to a new layout, keeping the storage of the lists for the next one.
  void Clear() {
    name = shortName = library = {};
    memberNames.clear();
    memberTypes.clear();
    primitiveOnly = false;
    fixedSize = kNotFixed;
  }
};

// An object of a read message: a class instance with named members, a single-dimension array, or
// a string. Nothing here is ever turned into a program object; callers read the data.
class NrbfObject {
 public:
  enum class Kind : std::uint8_t { Class, Array, String };

  NrbfObject(Kind kind, std::int32_t id) : m_kind(kind), m_id(id) {}

  Kind kind() const { return m_kind; }
  std::int32_t id() const { return m_id; }

  // Class instances. The short name drops namespace, generic arguments and assembly:
  // "System.Collections.Generic.List`1[[Tile, Game]]" is "List".
  bool IsClass(std::string_view shortName) const;
  std::string_view className() const;
  std::string_view shortName() const;
  // The short name of the first generic argument ("Tile" above), empty when there is none.
  std::string_view genericArgumentShortName() const;
  const NrbfValue* Member(std::string_view name) const;
  // The layout of a class instance, shared by every instance of its class in the message.
  const NrbfClassInfo* classInfo() const { return m_classInfo; }

  // Member values of a class instance, in declaration order; elements of an array.
  std::span<const NrbfValue> values() const { return {m_values, m_count}; }

  std::string_view text() const { return m_text; }

  static std::string_view ShortName(std::string_view fullName);

 private:
  friend class NrbfReader;

  Kind m_kind;
  std::int32_t m_id;
  const NrbfClassInfo* m_classInfo = nullptr;
  // The values live in the message's pool: m_first is their place there while the message is
  // read, m_values points at them once it has ended.
  std::size_t m_first = 0;
  std::size_t m_count = 0;
  const NrbfValue* m_values = nullptr;
  std::string_view m_text;  // the message's text
};

}  // namespace platform
