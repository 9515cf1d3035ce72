#pragma once

#include <string>
#include <string_view>

#include "framework/PUIPopup.h"
#include "platform/Label.h"

// The notice that the coupon service refused a coupon, with the service's message. Its button and
// the back key close it.
class PUIPopupWrongCouponNumber : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClickClose";
  // The longest message shown, in characters; a longer one is cut.
  static constexpr std::size_t kMaxMessage = 200;

  PUIPopupWrongCouponNumber() : PUIPopup(kEscapeFunc) {}

  platform::Ref<platform::Label> uiLableMsg;

  // Shows the service's message as plain text: control characters and invalid bytes dropped, cut
  // to its first kMaxMessage characters.
  void SetMessage(std::string_view msg);
  void OnClickClose() { Hide(); }

  static std::string PlainMessage(std::string_view msg);
};
