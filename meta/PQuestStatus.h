#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/GCryptValue.h"

// The progress of one quest, kept under its quest id: the count so far (0 to the quest's target),
// whether the target was reached, whether the reward was taken, and whether the quest notice still
// has to announce it.
class PQuestStatus {
 public:
  int csvSeq() const { return m_cvCsvSeq.value(); }
  void csvSeq(int value) { m_cvCsvSeq.value(value); }
  int count() const { return m_cvCount.value(); }
  void count(int value) { m_cvCount.value(value); }
  bool isRewared() const { return m_cvIsRewared.value(); }
  void isRewared(bool value) { m_cvIsRewared.value(value); }
  bool isComplete() const { return m_cvIsComplete.value(); }
  void isComplete(bool value) { m_cvIsComplete.value(value); }
  bool isNew() const { return m_cvIsNew.value(); }
  void isNew(bool value) { m_cvIsNew.value(value); }

  // The record text: csvSeq & count & isRewared & isComplete & isNew ("12&30&False&True&False").
  static std::string Value2String(const PQuestStatus& status);
  // The record of a record text; none when the text is unreadable.
  static std::optional<PQuestStatus> String2Value(std::string_view text);

 private:
  GCryptValue<int> m_cvCsvSeq;
  GCryptValue<int> m_cvCount;
  GCryptValue<bool> m_cvIsRewared;
  GCryptValue<bool> m_cvIsComplete;
  GCryptValue<bool> m_cvIsNew;
};
