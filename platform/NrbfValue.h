#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class NrbfObject;

// The primitive type codes of the binary serialization format.
enum class NrbfPrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// One member value or array element of a read message: a null, a primitive, or an object of the
// message (class instance, array or string). Object values name their object by id while the
// message is read and point at it once the message has ended. A message holds thousands of
// these, so a value keeps to 16 bytes: a primitive's bits and an object's pointer share a place.
class NrbfValue {
 public:
  enum class Kind : std::uint8_t { Null, Primitive, Object };

  NrbfValue() = default;
  static NrbfValue Primitive(NrbfPrimitiveType type, std::uint64_t bits) {
    NrbfValue value;
    value.m_kind = Kind::Primitive;
    value.m_type = type;
    value.m_bits = bits;
    return value;
  }
  static NrbfValue Reference(std::int32_t id) {
    NrbfValue value;
    value.m_kind = Kind::Object;
    value.m_id = id;
    value.m_object = nullptr;
    return value;
  }

  Kind kind() const { return m_kind; }
  bool IsNull() const { return m_kind == Kind::Null; }
  NrbfPrimitiveType primitiveType() const { return m_type; }
  // The raw bits of a primitive: integers sign-extended, floats as their IEEE bits, a char as its
  // code point. 0 for anything else.
  std::uint64_t bits() const { return m_kind == Kind::Primitive ? m_bits : 0; }
  std::int32_t referenceId() const { return m_id; }

  bool IsPrimitive(NrbfPrimitiveType type) const {
    return m_kind == Kind::Primitive && m_type == type;
  }

  std::optional<bool> AsBool() const {
    if (!IsPrimitive(NrbfPrimitiveType::Boolean)) {
      return std::nullopt;
    }
    return m_bits != 0;
  }
  // An Int32 primitive, or an enumeration value boxed as a class whose one member "value__" is an
  // Int32.
  std::optional<std::int32_t> AsInt32() const {
    if (IsPrimitive(NrbfPrimitiveType::Int32)) {
      return static_cast<std::int32_t>(m_bits);
    }
    return BoxedInt32();
  }
  // The object once the message has ended; none for other values.
  const NrbfObject* AsObject() const { return m_kind == Kind::Object ? m_object : nullptr; }

  void Resolve(const NrbfObject* object) { m_object = object; }

 private:
  std::optional<std::int32_t> BoxedInt32() const;

  Kind m_kind = Kind::Null;
  NrbfPrimitiveType m_type = NrbfPrimitiveType::Null;
  std::int32_t m_id = 0;  // objects only
  union {
    std::uint64_t m_bits = 0;    // primitives
    const NrbfObject* m_object;  // objects, once resolved
  };
};

}  // namespace platform
