#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "framework/PUIPopup.h"
#include "platform/Coupons.h"
#include "platform/Label.h"

// The coupon entry: the player types a coupon, OK sends it to the coupon service, and the
// service's answer turns into reward mails by the coupon's kind (then the check-mail-box notice)
// or, for a refused coupon, into the wrong-coupon notice with the service's message.
class PUIPopupInputHungryCoupon : public PUIPopup, public platform::CouponListener {
 public:
  static constexpr const char* kEscapeFunc = "OnClickClose";
  // The longest coupon text sent, in bytes.
  static constexpr std::size_t kMaxCoupon = 20;

  PUIPopupInputHungryCoupon();

  // The coupon text typed so far.
  platform::Ref<platform::Label> uiInput;

  // What the player typed; printable ASCII only, at most kMaxCoupon of it is kept.
  void SetInput(std::string_view text);
  std::string input() const;
  // Sends the typed coupon to the service; an empty one is not sent.
  void OnClickOK();
  void OnClickClose() { Hide(); }
  // The service's answer; each answer id is handled once in the process.
  void OnCouponAnswer(const platform::CouponAnswer& answer) override;
  void OnIGAWorksCouponCB(bool error, std::string_view msg, std::string_view itemKey,
                          std::string_view itemName, std::int64_t quantity);

 protected:
  void OnDestroy() override;

 private:
  static inline std::set<std::string> s_answered;
};
