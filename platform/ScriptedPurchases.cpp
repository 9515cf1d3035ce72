/*
 * Simulates a store with a queue of notices, each stamped with the frame from which it may be
 * told. Buy, Deliver and a new listener add to the queue, and ProcessInput empties the due part
 * into the listener. Completed transactions are also held in an open list until Finish removes
 * them, which is what lets a later listener hear of them.
 */
#include "platform/ScriptedPurchases.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace platform {

void ScriptedPurchases::SetListener(PurchaseListener* listener) {
  m_listener = listener;
  if (listener == nullptr) {
    return;
  }
  for (const PurchaseTransaction& transaction : m_open) {
    m_notices.push_back(Notice{m_time.frameCount() + 1, transaction.productId,
                               PurchaseResult::Completed, transaction});
  }
}

void ScriptedPurchases::Buy(std::string_view productId) {
  ++m_boughtCount;
  // Bought in frame 10, the notice is stamped 11 and told by the first ProcessInput that sees
  // frame 11 or later.
  Notice notice{m_time.frameCount() + 1,
                std::string(productId),
                std::exchange(m_nextResult, PurchaseResult::Completed),
                {}};
  if (notice.result == PurchaseResult::Completed) {
    notice.transaction = PurchaseTransaction{NextId(), notice.productId};
    m_open.push_back(notice.transaction);
    m_last = notice.transaction;
  }
  m_notices.push_back(std::move(notice));
}

void ScriptedPurchases::Finish(const std::string& transactionId) {
  // An unknown or already finished id changes nothing; m_last is kept, so DeliverAgain still
  // works.
  std::erase_if(m_open, [&](const PurchaseTransaction& open) { return open.id == transactionId; });
}

bool ScriptedPurchases::DeliverAgain() {
  if (!m_last) {
    return false;
  }
  Deliver(*m_last);
  return true;
}

void ScriptedPurchases::Deliver(const PurchaseTransaction& transaction) {
  // Only queued: the transaction enters neither the open list nor m_last.
  m_notices.push_back(Notice{m_time.frameCount() + 1, transaction.productId,
                             PurchaseResult::Completed, transaction});
}

std::string ScriptedPurchases::NextId() {
  // The machine's own clock, not the game's (a virtual one starts at the same time in every run).
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The counter keeps ids apart when two are made within the same microsecond.
  return "T" + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) +
         "-" + std::to_string(++m_counter);
}

void ScriptedPurchases::Tell(const Notice& notice) {
  if (m_listener == nullptr) {
    return;  // a completed one stays open and is told to the next listener
  }
  if (notice.result == PurchaseResult::Completed) {
    m_listener->OnPurchaseCompleted(notice.transaction);
  } else {
    m_listener->OnPurchaseEnded(notice.productId, notice.result);
  }
}

void ScriptedPurchases::ProcessInput() {
  // Purchases started while telling are due on a later frame and wait in the list.
  std::vector<Notice> due;
  const auto [first, last] = std::ranges::stable_partition(
      m_notices, [&](const Notice& notice) { return notice.frame > m_time.frameCount(); });
  std::move(first, last, std::back_inserter(due));
  // The due notices leave the queue before any is told, because a listener that calls Buy appends
  // to it.
  m_notices.erase(first, last);
  for (const Notice& notice : due) {
    Tell(notice);
  }
}

}  // namespace platform
