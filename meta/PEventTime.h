#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GCryptPlayerPrefs.h"
#include "framework/GCryptValue.h"
#include "meta/PRecordText.h"

// A timed event of a running battle: due a number of seconds after the battle started, it either
// lowers the pets' activity or draws a battle result.
class PEventTime {
 public:
  enum TYPE : int {
    E_ACTIVITY_DEC = 1,
    E_RESULT = 2,
  };
  static constexpr std::array<PRecordText::Member, 2> kTypeMembers = {{
      {"E_ACTIVITY_DEC", E_ACTIVITY_DEC},
      {"E_RESULT", E_RESULT},
  }};

  int type() const { return m_cvType.value(); }
  void type(int value) { m_cvType.value(value); }
  int afterSec() const { return m_cvAfterSec.value(); }
  void afterSec(int value) { m_cvAfterSec.value(value); }

  void SetActivity(int sec);
  void SetResult(int sec);
  bool isActivity() const { return type() == E_ACTIVITY_DEC; }
  // "Type=E_RESULT Sec=150", for the debug log.
  std::string ToString() const;

  // The record text "E_RESULT&150" and back; none for an unreadable text.
  static std::string _Value2String(const PEventTime& event);
  static std::optional<PEventTime> _String2Value(std::string_view text);
  // A list of events as stored, and back: the destination is cleared first, and a missing list
  // leaves it empty; an unreadable record is dropped with a debug line.
  static GCryptPlayerPrefs::List Value2String(const std::vector<PEventTime>& list);
  static void String2Value(std::vector<PEventTime>& dst,
                           const std::optional<GCryptPlayerPrefs::List>& src);

 private:
  GCryptValue<int> m_cvType;
  GCryptValue<int> m_cvAfterSec;
};
