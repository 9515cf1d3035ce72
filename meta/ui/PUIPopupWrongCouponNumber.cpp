/*
 * Filters the service's message one decoded character at a time before it reaches the label.
 */
#include "meta/ui/PUIPopupWrongCouponNumber.h"

#include "platform/Utf8.h"

std::string PUIPopupWrongCouponNumber::PlainMessage(std::string_view msg) {
  std::string plain;
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < msg.size() && count < kMaxMessage) {
    const std::size_t start = pos;
    const std::optional<char32_t> code = platform::Utf8::Decode(msg, pos);
    if (!code || (*code < 0x20 && *code != '\n') || *code == 0x7f) {
      continue;
    }
    plain.append(msg.substr(start, pos - start));
    // Only kept characters count towards the limit: 3 control characters followed by 200 letters
    // still show all 200 letters.
    ++count;
  }
  return plain;
}

void PUIPopupWrongCouponNumber::SetMessage(std::string_view msg) {
  if (uiLableMsg) {
    uiLableMsg->SetText(PlainMessage(msg));
  }
}
