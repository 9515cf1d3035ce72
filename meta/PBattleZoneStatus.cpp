/*
 * Turns battle results into record texts for the stored lists and back. The fields carry no names
 * in the text, so the writer and the reader must handle them in the same order; moving or adding
 * one on a single side would make stored results unreadable or mix up their values.
 */
#include "meta/PBattleZoneStatus.h"

#include "meta/PItemTypeMembers.h"
#include "meta/PRecordText.h"

std::string PBattleZoneStatus::_Value2String(const PBattleZoneStatus& status) {
  return PRecordText::Writer()
      .Bool(status.isNew())
      .Bool(status.isWin())
      .Int(status.csvMsgSeq())
      .Enum(status.type(), kItemTypeMembers)
      .Int(status.count())
      .text();
}

std::optional<PBattleZoneStatus> PBattleZoneStatus::_String2Value(std::string_view text) {
  PRecordText::Reader reader(text);
  PBattleZoneStatus status;
  status.isNew(reader.Bool());
  status.isWin(reader.Bool());
  status.csvMsgSeq(reader.Int());
  status.type(reader.Enum(kItemTypeMembers));
  status.count(reader.Int());
  // Asked after the last field, so a half-filled status is not returned.
  if (!reader.IsWhole()) {
    return std::nullopt;
  }
  return status;
}

GCryptPlayerPrefs::List PBattleZoneStatus::Value2String(
    const std::vector<PBattleZoneStatus>& list) {
  return PRecordText::ToList(list, _Value2String);
}

void PBattleZoneStatus::String2Value(std::vector<PBattleZoneStatus>& dst,
                                     const std::optional<GCryptPlayerPrefs::List>& src) {
  constexpr std::string_view kWhat = "battle-zone result";
  dst =
      PRecordText::Records<PBattleZoneStatus>(PRecordText::Texts(src, kWhat), _String2Value, kWhat);
}
