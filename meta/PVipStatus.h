#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meta/PCryptField.h"

// The state of one VIP row: the row's template name and the stored date-time text of its expiry,
// empty while the row was never opened.
class PVipStatus {
 public:
  PVipStatus() = default;
  PVipStatus(std::string templateName, std::string expireDate);

  std::string templateName() const { return m_cvTemplateName.value(); }
  std::string expireDate() const { return m_cvExpireDate.value(); }
  void expireDate(const std::string& value) { m_cvExpireDate.value(value); }

  // No expiry, one that is no date-time, or no whole second left until it.
  bool IsExpired() const;
  // The whole days left in decimal; "" without a readable expiry.
  std::string GetRemainDay() const;

  // The record text "templateName&expiry".
  static std::string _Value2String(const PVipStatus& status);
  // The record of a text; none unless it has exactly the two fields.
  static std::optional<PVipStatus> _String2Value(std::string_view text);

 private:
  PCryptField<std::string> m_cvTemplateName;
  PCryptField<std::string> m_cvExpireDate;
};
