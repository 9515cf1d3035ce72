/*
 * The tutorial is requested even when no roulette popup is registered.
 */
#include "worldmap/PHudRoulette.h"

#include "worldmap/PMapTutorial.h"

void PHudRoulette::OnClick() {
  PHudFeature::OnClick();
  PMapTutorial::Show(1, "Roulette");
}
