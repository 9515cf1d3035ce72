/*
 * Unwraps an integer boxed in a class object: the object must hold exactly one value, a member
 * "value__" of type Int32; other values, null and unresolved references give none.
 */
#include "platform/NrbfValue.h"

#include "platform/NrbfObject.h"

namespace platform {

std::optional<std::int32_t> NrbfValue::BoxedInt32() const {
  const NrbfObject* object = AsObject();
  if (object != nullptr && object->kind() == NrbfObject::Kind::Class &&
      object->values().size() == 1) {
    const NrbfValue* boxed = object->Member("value__");
    if (boxed != nullptr && boxed->kind() == Kind::Primitive &&
        boxed->primitiveType() == NrbfPrimitiveType::Int32) {
      return static_cast<std::int32_t>(boxed->bits());
    }
  }
  return std::nullopt;
}

}  // namespace platform
