#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/GameTime.h"
#include "platform/Purchases.h"

namespace platform {

// The store of a machine without one. A purchase ends at the input step of the next frame with
// the scripted result, Completed unless set; the scripted result is for one purchase only. A
// completed transaction gets an id made of the machine's clock and a counter, so ids differ within
// a run and across runs. It is told to the listener on that frame and again to every new listener
// until it is finished, like a real store tells its open transactions at each start.
//
// In the game's window the store completes every purchase: the game asks the player first.
class ScriptedPurchases : public Purchases, public EngineSystem {
 public:
  explicit ScriptedPurchases(const GameTime& time) : m_time(time) {}

  void SetListener(PurchaseListener* listener) override;
  PurchaseListener* listener() const override { return m_listener; }
  void Buy(std::string_view productId) override;
  void Finish(const std::string& transactionId) override;

  void ProcessInput() override;

  // Scripting.
  void SetNextResult(PurchaseResult result) { m_nextResult = result; }
  // Tells the last completed transaction once more on the next frame, finished or not, as a store
  // that reports a purchase twice. False when nothing completed yet.
  bool DeliverAgain();
  // Tells a transaction of an earlier run on the next frame, as the store does at a start.
  void Deliver(const PurchaseTransaction& transaction);

  const std::vector<PurchaseTransaction>& open() const { return m_open; }
  const std::optional<PurchaseTransaction>& last() const { return m_last; }
  int boughtCount() const { return m_boughtCount; }

 private:
  struct Notice {
    std::int64_t frame;
    std::string productId;
    PurchaseResult result;
    PurchaseTransaction transaction;  // of a completed one
  };
  std::string NextId();
  void Tell(const Notice& notice);

  const GameTime& m_time;
  PurchaseListener* m_listener = nullptr;
  std::vector<Notice> m_notices;
  std::vector<PurchaseTransaction> m_open;  // completed, not finished
  std::optional<PurchaseTransaction> m_last;
  PurchaseResult m_nextResult = PurchaseResult::Completed;
  int m_counter = 0;
  int m_boughtCount = 0;
};

}  // namespace platform
