#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Coupons.h"
#include "platform/EngineSystem.h"
#include "platform/GameTime.h"

namespace platform {

// The coupon service of a machine without one. Tests and the headless runner script the answer to
// the next submission; the answer arrives at the input step of the next frame with an id of its
// own, made of the machine's clock and a counter so that ids differ across runs. With no answer
// scripted a submission is refused with the service's own message. The submitted text is kept as
// data only, for the script to check.
class ScriptedCoupons : public Coupons, public EngineSystem {
 public:
  static constexpr const char* kUnknownCoupon = "This coupon number is not valid.";

  explicit ScriptedCoupons(const GameTime& time) : m_time(time) {}

  void SetListener(CouponListener* listener) override { m_listener = listener; }
  CouponListener* listener() const override { return m_listener; }
  void Submit(std::string_view code) override;

  void ProcessInput() override;

  // Scripting: the answer to the next submission only (its id is given by the service).
  void SetNextAnswer(CouponAnswer answer) { m_nextAnswer = std::move(answer); }
  // Tells the last answer once more on the next frame, as a service that answers twice. False when
  // nothing was answered yet.
  bool DeliverAgain();

  const std::optional<std::string>& lastCode() const { return m_lastCode; }
  int submittedCount() const { return m_submittedCount; }

 private:
  struct Notice {
    std::int64_t frame;
    CouponAnswer answer;
  };

  const GameTime& m_time;
  CouponListener* m_listener = nullptr;
  std::vector<Notice> m_notices;
  std::optional<CouponAnswer> m_nextAnswer;
  std::optional<CouponAnswer> m_lastAnswer;
  std::optional<std::string> m_lastCode;
  int m_submittedCount = 0;
};

}  // namespace platform
