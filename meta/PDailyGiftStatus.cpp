/*
 * Turns gift slots into stored texts and back, one text per slot in list order. Both directions go
 * through the same three fields in the same order, taken flag, end of the wait, table row, so a
 * change to one side must be made on the other too.
 */
#include "meta/PDailyGiftStatus.h"

#include "meta/PRecordText.h"
#include "platform/DebugLog.h"

std::string PDailyGiftStatus::Value2String(const PDailyGiftStatus& status) {
  return PRecordText::Writer()
      .Bool(status.rewarded())
      .Text(status.expireTime())
      .Int(status.csvSeq())
      .text();
}

PDailyGiftStatus PDailyGiftStatus::String2Value(std::string_view text) {
  PRecordText::Reader reader(text);
  PDailyGiftStatus status;
  status.rewarded(reader.Bool());
  status.expireTime(reader.Text());
  status.csvSeq(reader.Int());
  // Asked once the last field is read. On failure the taken flag and the end stay as the reader
  // gave them; just the row is replaced.
  if (!reader.IsWhole()) {
    platform::DebugLog::Warning("A stored daily gift slot cannot be read, it names no gift: " +
                                std::string(text));
    status.csvSeq(-1);
  }
  return status;
}

std::vector<std::string> PDailyGiftStatus::Value2String(const std::vector<PDailyGiftStatus>& list) {
  std::vector<std::string> texts;
  texts.reserve(list.size());
  for (const PDailyGiftStatus& status : list) {
    texts.push_back(Value2String(status));
  }
  return texts;
}

void PDailyGiftStatus::String2Value(std::vector<PDailyGiftStatus>& list,
                                    const std::vector<std::string>& texts) {
  list.clear();
  for (const std::string& text : texts) {
    list.push_back(String2Value(text));
  }
}
