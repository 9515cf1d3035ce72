#include "platform/NrbfValue.h"

#include "platform/NrbfObject.h"

namespace platform {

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
