/*
 * Answers questions about a VIP row's expiry from its stored text: each query builds a fresh
 * countdown, so nothing is cached and a new expiry counts at once. The two fields are also written
 * to one record text and must be read back in the same order.
 */
#include "meta/PVipStatus.h"

#include <utility>

#include "framework/PRemainTime.h"
#include "meta/PRecordText.h"
#include "platform/DateTime.h"

namespace {

// The countdown to the expiry; none when there is no readable one.
std::optional<PRemainTime> Countdown(const std::string& expireDate) {
  // Checked before Attach, so that the countdown is given only text that reads as a date-time.
  if (expireDate.empty() || !platform::DateTime::ParseStamp(expireDate)) {
    return std::nullopt;
  }
  PRemainTime countdown;
  countdown.Attach(expireDate);
  return countdown;
}

}  // namespace

PVipStatus::PVipStatus(std::string templateName, std::string expireDate) {
  m_cvTemplateName.Load(std::move(templateName));
  m_cvExpireDate.Load(std::move(expireDate));
}

bool PVipStatus::IsExpired() const {
  const std::optional<PRemainTime> countdown = Countdown(expireDate());
  return !countdown || countdown->IsExpired();
}

std::string PVipStatus::GetRemainDay() const {
  const std::optional<PRemainTime> countdown = Countdown(expireDate());
  return countdown ? countdown->ToDayString() : std::string();
}

std::string PVipStatus::_Value2String(const PVipStatus& status) {
  return PRecordText::Writer().Text(status.templateName()).Text(status.expireDate()).text();
}

std::optional<PVipStatus> PVipStatus::_String2Value(std::string_view text) {
  PRecordText::Reader reader(text);
  std::string templateName = reader.Text();
  std::string expireDate = reader.Text();
  // Asked after both reads, so that a text with a wrong number of fields gives no record instead
  // of a half-filled one.
  if (!reader.IsWhole()) {
    return std::nullopt;
  }
  return PVipStatus(std::move(templateName), std::move(expireDate));
}
