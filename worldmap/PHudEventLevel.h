#pragma once

#include "worldmap/PHudEventDated.h"

// The HUD button of the strawberry event stages, shown in its window.
class PHudEventLevel : public PHudEventDated {
 public:
  PHudEventLevel() : PHudEventDated(E_POPUP::EventLevel) {}
};
