#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The coupon service's answer to a submitted coupon: its id (unique for every answer), whether the
// coupon was refused with the message to show, and what it grants: the item's key and name as the
// service names them and the coupon's kind.
struct CouponAnswer {
  std::string id;
  bool error = false;
  std::string message;
  std::string itemKey;
  std::string itemName;
  std::int64_t quantity = 0;
};

// What the coupon service tells its listener, always on the main thread.
class CouponListener {
 public:
  virtual ~CouponListener() = default;
  virtual void OnCouponAnswer(const CouponAnswer& answer) = 0;
};

// An outside service that redeems the coupons players type in. It answers every submission on a
// later frame; a service may tell an answer more than once, so the listener takes each id once.
class Coupons {
 public:
  virtual ~Coupons() = default;
  // One listener at a time; nullptr removes it. An answer with no listener is dropped.
  virtual void SetListener(CouponListener* listener) = 0;
  virtual CouponListener* listener() const = 0;
  // Sends the coupon text the player typed. The text is outside input: the service only passes it
  // on as data.
  virtual void Submit(std::string_view code) = 0;
};

}  // namespace platform
