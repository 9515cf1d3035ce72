#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/GCryptValue.h"
#include "meta/PRecordText.h"

// The state of one laboratory node: closed, producing, succeeded (its product waits to be
// collected) or failed (it waits for a restart), whether it was just opened by the player's level,
// and the stored text of its countdown's expiry.
class PLabStatus {
 public:
  enum E_TYPE : int { LOCK = 0, PENDING = 1, FINISH = 2, FAIL = 3 };
  static constexpr std::array<PRecordText::Member, 4> kTypeMembers = {{
      {"LOCK", LOCK},
      {"PENDING", PENDING},
      {"FINISH", FINISH},
      {"FAIL", FAIL},
  }};

  E_TYPE type() const { return static_cast<E_TYPE>(m_cvType.value()); }
  void type(E_TYPE value) { m_cvType.value(value); }
  bool isNew() const { return m_cvNew.value(); }
  void isNew(bool value) { m_cvNew.value(value); }
  std::string expireTime() const { return m_cvExpireTime.value(); }
  void expireTime(const std::string& value) { m_cvExpireTime.value(value); }

  // Succeeded or failed: the production is over.
  bool isEnd() const { return type() == FINISH || type() == FAIL; }
  bool isLock() const { return type() == LOCK; }

  // The record text: state & new mark & expiry text ("PENDING&True&2026-01-01 09:05:00").
  static std::string _Value2String(const PLabStatus& status);
  // The record of a text; none when it is unreadable (too few or too many fields, an unknown
  // state).
  static std::optional<PLabStatus> _String2Value(std::string_view text);

 private:
  GCryptValue<int> m_cvType{LOCK};
  GCryptValue<bool> m_cvNew;
  GCryptValue<std::string> m_cvExpireTime;
};
