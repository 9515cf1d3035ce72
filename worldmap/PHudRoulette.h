#pragma once

#include "worldmap/PHudFeature.h"

// The roulette's button on the map: it opens the roulette and asks for the roulette's map
// tutorial, which shows only to a player standing at the first stage.
class PHudRoulette : public PHudFeature {
 public:
  PHudRoulette() : PHudFeature(E_POPUP::Roulette) {}

  void OnClick() override;
};
