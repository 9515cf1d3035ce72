/*
 * Converts a quest's progress to its record text and back. The text carries no field names, so
 * both functions must handle the five fields in the same order.
 */
#include "meta/PQuestStatus.h"

#include "meta/PRecordText.h"

std::string PQuestStatus::Value2String(const PQuestStatus& status) {
  return PRecordText::Writer()
      .Int(status.csvSeq())
      .Int(status.count())
      .Bool(status.isRewared())
      .Bool(status.isComplete())
      .Bool(status.isNew())
      .text();
}

std::optional<PQuestStatus> PQuestStatus::String2Value(std::string_view text) {
  PRecordText::Reader reader(text);
  PQuestStatus status;
  status.csvSeq(reader.Int());
  status.count(reader.Int());
  status.isRewared(reader.Bool());
  status.isComplete(reader.Bool());
  status.isNew(reader.Bool());
  // Checked after the last read, when missing and surplus fields are both known.
  if (!reader.IsWhole()) {
    return std::nullopt;
  }
  return status;
}
