/*
 * Sets up a timed battle event and converts it, alone or in lists, to and from record text. The
 * kind is stored by its name in kTypeMembers, so those names are part of the saved form.
 */
#include "meta/PEventTime.h"

void PEventTime::SetActivity(int sec) {
  type(E_ACTIVITY_DEC);
  afterSec(sec);
}

void PEventTime::SetResult(int sec) {
  type(E_RESULT);
  afterSec(sec);
}

std::string PEventTime::ToString() const {
  return "Type=" + PRecordText::EnumText(type(), kTypeMembers) +
         " Sec=" + std::to_string(afterSec());
}

std::string PEventTime::_Value2String(const PEventTime& event) {
  return PRecordText::Writer().Enum(event.type(), kTypeMembers).Int(event.afterSec()).text();
}

std::optional<PEventTime> PEventTime::_String2Value(std::string_view text) {
  PRecordText::Reader reader(text);
  PEventTime event;
  // Read in the order _Value2String writes: kind, then seconds.
  event.type(reader.Enum(kTypeMembers));
  event.afterSec(reader.Int());
  if (!reader.IsWhole()) {
    return std::nullopt;
  }
  return event;
}

GCryptPlayerPrefs::List PEventTime::Value2String(const std::vector<PEventTime>& list) {
  return PRecordText::ToList(list, _Value2String);
}

void PEventTime::String2Value(std::vector<PEventTime>& dst,
                              const std::optional<GCryptPlayerPrefs::List>& src) {
  constexpr std::string_view kWhat = "battle-zone event";
  // Texts yields the single record texts, then Records runs _String2Value on each; both get kWhat.
  dst = PRecordText::Records<PEventTime>(PRecordText::Texts(src, kWhat), _String2Value, kWhat);
}
