/*
 * Turns a mail into its stored text and back; the fields are read in the order they are written,
 * so both functions must change together.
 */
#include "meta/PMail.h"

#include "meta/PItemTypeMembers.h"
#include "meta/PMailBoxManager.h"
#include "meta/PRecordText.h"

std::string PMail::Value2String(const PMail& mail) {
  return PRecordText::Writer()
      .Int(mail.seq())
      .Enum(mail.rewardType(), PMailBoxManager::kTypeMembers)
      .Enum(mail.itemType(), kItemTypeMembers)
      .Int(mail.count())
      .Int(mail.lv())
      .text();
}

std::optional<PMail> PMail::String2Value(std::string_view text) {
  PRecordText::Reader reader(text);
  PMail mail;
  mail.seq(reader.Int());
  mail.rewardType(reader.Enum(PMailBoxManager::kTypeMembers));
  mail.itemType(reader.Enum(kItemTypeMembers));
  mail.count(reader.Int());
  mail.lv(reader.Int());
  // One test after the last field covers the whole text; a partly filled mail is discarded.
  if (!reader.IsWhole()) {
    return std::nullopt;
  }
  return mail;
}
