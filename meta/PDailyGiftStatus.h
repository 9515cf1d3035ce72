#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/GCryptValue.h"

// One slot of the daily gift board that holds a gift: whether it was taken, the stored text of
// the moment its wait ends (empty until the slot is first shown) and the row of the daily gift
// table it came from.
class PDailyGiftStatus {
 public:
  bool rewarded() const { return m_cvRewarded.value(); }
  void rewarded(bool value) { m_cvRewarded.value(value); }
  std::string expireTime() const { return m_cvExpireTime.value(); }
  void expireTime(const std::string& value) { m_cvExpireTime.value(value); }
  int csvSeq() const { return m_cvCsvSeq.value(); }
  void csvSeq(int value) { m_cvCsvSeq.value(value); }

  // The record text: taken & end of the wait & table row ("False&&3" for a new gift of row 3).
  static std::string Value2String(const PDailyGiftStatus& status);
  // The record of a text. A text that cannot be read keeps its slot but names no table row (row
  // -1, debug line), so the slots after it stay where they are.
  static PDailyGiftStatus String2Value(std::string_view text);

  // The stored texts of the slots, in slot order.
  static std::vector<std::string> Value2String(const std::vector<PDailyGiftStatus>& list);
  // Refills the slots from their stored texts, in order.
  static void String2Value(std::vector<PDailyGiftStatus>& list,
                           const std::vector<std::string>& texts);

 private:
  GCryptValue<bool> m_cvRewarded;
  GCryptValue<std::string> m_cvExpireTime;
  GCryptValue<int> m_cvCsvSeq;
};
