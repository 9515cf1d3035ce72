#include "worldmap/PHudExchange.h"

#include "data/PUserManager.h"
#include "meta/PGameEventManager.h"

void PHudExchange::OnWindow(bool inside) {
  PUserManager& profile = PUserManager::Inst();
  profile.nutTime = inside;
  if (inside || !window().IsValid()) {
    return;
  }
  // Touching the protected balances must not shift the play's draws.
  const auto masking = PGameEventManager::Inst().Masking();
  profile.NutPoint(0);
  profile.Chestnut(0);
}
