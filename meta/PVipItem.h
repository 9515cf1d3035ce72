#pragma once

#include "meta/PBoosterItem.h"

// A VIP row: its booster for berries while the row is open, the clovers of "Add Day" and the days
// that a package opens it for.
class PVipItem : public PBoosterItem {
 public:
  PVipItem(PBoosterItem booster, int clover, int day);

  int clover() const { return m_cvClover.value(); }
  int day() const { return m_cvDay.value(); }

 private:
  PCryptField<int> m_cvClover;
  PCryptField<int> m_cvDay;
};
