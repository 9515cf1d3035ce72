/*
 * Compares the balance with the cached one on each step. While the label is missing the cache
 * stays untouched, so the balance is drawn once a label is set.
 */
#include "worldmap/PHudCurrency.h"

#include "data/PUserManager.h"
#include "framework/GText.h"

int PHudCurrency::Balance() const {
  const PUserManager& user = PUserManager::Inst();
  return m_kind == E_KIND::Clover ? user.Clover() : user.Berry();
}

void PHudCurrency::FixedUpdate() {
  const int balance = Balance();
  if (balance == cacheCount || !lbCount) {
    return;
  }
  cacheCount = balance;
  lbCount->SetText(GText::Grouped(balance));
}
