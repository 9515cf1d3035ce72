#include "platform/ScriptedCoupons.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace platform {

namespace {

CouponAnswer Refused() {
  CouponAnswer answer;
  answer.error = true;
  answer.message = ScriptedCoupons::kUnknownCoupon;
  return answer;
}

}  // namespace

void ScriptedCoupons::Submit(std::string_view code) {
  ++m_submittedCount;
  m_lastCode = std::string(code);
  CouponAnswer answer = std::exchange(m_nextAnswer, std::nullopt).value_or(Refused());
  // The machine's own clock, not the game's (a virtual one starts at the same time in every run).
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  answer.id = "C" +
              std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) +
              "-" + std::to_string(m_submittedCount);
  m_lastAnswer = answer;
  m_notices.push_back(Notice{m_time.frameCount() + 1, std::move(answer)});
}

bool ScriptedCoupons::DeliverAgain() {
  if (!m_lastAnswer) {
    return false;
  }
  m_notices.push_back(Notice{m_time.frameCount() + 1, *m_lastAnswer});
  return true;
}

void ScriptedCoupons::ProcessInput() {
  // Answers to submissions made while telling are due on a later frame and wait in the list.
  std::vector<Notice> due;
  const auto [first, last] = std::ranges::stable_partition(
      m_notices, [&](const Notice& notice) { return notice.frame > m_time.frameCount(); });
  std::move(first, last, std::back_inserter(due));
  m_notices.erase(first, last);
  for (const Notice& notice : due) {
    if (m_listener != nullptr) {
      m_listener->OnCouponAnswer(notice.answer);
    }
  }
}

}  // namespace platform
