#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GCryptPlayerPrefs.h"
#include "framework/GCryptValue.h"

// One battle result waiting on the battle zone's timeline: won or lost, its message (an index into
// the win or the defeat messages) and, for a win, the reward item and amount. It is new until the
// player has seen the timeline.
class PBattleZoneStatus {
 public:
  bool isNew() const { return m_cvIsNew.value(); }
  void isNew(bool value) { m_cvIsNew.value(value); }
  bool isWin() const { return m_cvIsWin.value(); }
  void isWin(bool value) { m_cvIsWin.value(value); }
  int csvMsgSeq() const { return m_cvCSVMsgSeq.value(); }
  void csvMsgSeq(int value) { m_cvCSVMsgSeq.value(value); }
  int type() const { return m_cvType.value(); }
  void type(int value) { m_cvType.value(value); }
  int count() const { return m_cvCount.value(); }
  void count(int value) { m_cvCount.value(value); }

  // The record text "True&False&2&PetDelete&0" (isNew, isWin, message, item by name, count) and
  // back; none for an unreadable text.
  static std::string _Value2String(const PBattleZoneStatus& status);
  static std::optional<PBattleZoneStatus> _String2Value(std::string_view text);
  // A list of results as stored, and back: the destination is cleared first, and a missing list
  // leaves it empty; an unreadable record is dropped with a debug line.
  static GCryptPlayerPrefs::List Value2String(const std::vector<PBattleZoneStatus>& list);
  static void String2Value(std::vector<PBattleZoneStatus>& dst,
                           const std::optional<GCryptPlayerPrefs::List>& src);

 private:
  GCryptValue<bool> m_cvIsNew;
  GCryptValue<bool> m_cvIsWin;
  GCryptValue<int> m_cvCSVMsgSeq;
  GCryptValue<int> m_cvType;
  GCryptValue<int> m_cvCount;
};
