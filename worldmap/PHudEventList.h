#pragma once

#include "worldmap/PHudEventDated.h"

// The HUD button of the list of the running events, shown in its window.
class PHudEventList : public PHudEventDated {
 public:
  PHudEventList() : PHudEventDated(E_POPUP::EventList) {}
};
