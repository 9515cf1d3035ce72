#pragma once

#include <string>
#include <string_view>

namespace platform {

// How a purchase at the store ended that did not complete; a completed one is a transaction.
enum class PurchaseResult { Completed, Cancelled, Failed };

// A completed purchase: the store's id of the transaction, unique for every purchase, and the
// product bought.
struct PurchaseTransaction {
  std::string id;
  std::string productId;
};

// What the purchase service tells its listener, always on the main thread.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  // A completed transaction. The store tells it again (on a later frame or the next start) until
  // the game finishes it, so the listener grants each id once.
  virtual void OnPurchaseCompleted(const PurchaseTransaction& transaction) = 0;
  // A purchase that was cancelled or failed: nothing was bought.
  virtual void OnPurchaseEnded(std::string_view productId, PurchaseResult result) = 0;
};

// The device's store. Products are named "berry_pack_<berries>" for a pack of berries and
// "package_<n>" for the booster package n.
class Purchases {
 public:
  virtual ~Purchases() = default;
  // One listener at a time; nullptr removes it. A new listener hears of every completed
  // transaction that was not finished yet.
  virtual void SetListener(PurchaseListener* listener) = 0;
  virtual PurchaseListener* listener() const = 0;
  // Starts the store's purchase of the product; its end is told on a later frame.
  virtual void Buy(std::string_view productId) = 0;
  // The game has granted the transaction: the store forgets it.
  virtual void Finish(const std::string& transactionId) = 0;
};

}  // namespace platform
