#pragma once

// The map's notice that the player's berries do not pay for something: it tells the balance and
// how many berries are missing. A caller shows the notice first, then fills it.
class PNotEnoughBerryNotice {
 public:
  virtual ~PNotEnoughBerryNotice() = default;

  // The player's berries and the shortfall (its sign does not matter).
  virtual void Init(int nBerry, int nNeedBerry) = 0;
};
