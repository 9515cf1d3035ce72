#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/GCryptValue.h"

// One reward waiting in the mail box: where it comes from (a source of PMailBoxManager::E_TYPE),
// what item (PItemManager::E_TYPE), how many, and a level (the stage of a stage reward, or a
// quantity the sender passes on; 0 for most). Its sequence number is its key in the mail box.
class PMail {
 public:
  int seq() const { return m_cvSeq.value(); }
  void seq(int value) { m_cvSeq.value(value); }
  int rewardType() const { return m_cvRewardType.value(); }
  void rewardType(int value) { m_cvRewardType.value(value); }
  int itemType() const { return m_cvItemType.value(); }
  void itemType(int value) { m_cvItemType.value(value); }
  int count() const { return m_cvCount.value(); }
  void count(int value) { m_cvCount.value(value); }
  int lv() const { return m_cvLevel.value(); }
  void lv(int value) { m_cvLevel.value(value); }

  // The record text: seq & rewardType & itemType & count & lv, the two types by member name
  // ("7&E_QUEST&Clover&30&0").
  static std::string Value2String(const PMail& mail);
  // The mail of a record text; none when the text is unreadable.
  static std::optional<PMail> String2Value(std::string_view text);

 private:
  GCryptValue<int> m_cvSeq;
  GCryptValue<int> m_cvRewardType;
  GCryptValue<int> m_cvItemType;
  GCryptValue<int> m_cvCount;
  GCryptValue<int> m_cvLevel;
};
