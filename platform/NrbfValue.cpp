#include "platform/NrbfValue.h"

#include "platform/NrbfObject.h"

namespace platform {

NrbfValue NrbfValue::Primitive(NrbfPrimitiveType type, std::uint64_t bits) {
  NrbfValue value;
  value.m_kind = Kind::Primitive;
  value.m_type = type;
  value.m_bits = bits;
  return value;
}

NrbfValue NrbfValue::Reference(std::int32_t id) {
  NrbfValue value;
  value.m_kind = Kind::Object;
  value.m_id = id;
  return value;
}

std::optional<bool> NrbfValue::AsBool() const {
  if (m_kind != Kind::Primitive || m_type != NrbfPrimitiveType::Boolean) {
    return std::nullopt;
  }
  return m_bits != 0;
}

std::optional<std::int32_t> NrbfValue::BoxedInt32() const {
  if (m_object != nullptr && m_object->kind() == NrbfObject::Kind::Class &&
      m_object->values().size() == 1) {
    const NrbfValue* boxed = m_object->Member("value__");
    if (boxed != nullptr && boxed->kind() == Kind::Primitive &&
        boxed->primitiveType() == NrbfPrimitiveType::Int32) {
      return static_cast<std::int32_t>(boxed->bits());
    }
  }
  return std::nullopt;
}

}  // namespace platform
