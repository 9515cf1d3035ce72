#pragma once

#include "worldmap/PHudEventDated.h"

// The HUD button of the chestnut exchange, shown in its window. The exchange runs only inside it:
// the profile's nutTime says so, and outside it the nut points and chestnuts collected are gone.
// A window whose dates do not parse changes no balance.
class PHudExchange : public PHudEventDated {
 public:
  PHudExchange() : PHudEventDated(E_POPUP::Exchange) {}

 protected:
  void OnWindow(bool inside) override;
};
