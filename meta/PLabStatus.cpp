/*
 * Turns a node's record into its stored text and back; both directions must keep the same field
 * order.
 */
#include "meta/PLabStatus.h"

std::string PLabStatus::_Value2String(const PLabStatus& status) {
  return PRecordText::Writer()
      .Enum(status.type(), kTypeMembers)
      .Bool(status.isNew())
      .Text(status.expireTime())
      .text();
}

std::optional<PLabStatus> PLabStatus::_String2Value(std::string_view text) {
  PRecordText::Reader reader(text);
  PLabStatus status;
  const int type = reader.Enum(kTypeMembers);
  status.isNew(reader.Bool());
  status.expireTime(reader.Text());
  // Checked before the cast, so that only a declared state reaches the record.
  if (!reader.IsWhole() || type < LOCK || type > FAIL) {
    return std::nullopt;
  }
  status.type(static_cast<E_TYPE>(type));
  return status;
}
