/*
 * Each fixed step recomputes the lit count from the profile's remaining seconds, so the row keeps
 * no progress of its own.
 */
#include "worldmap/PUIHeartShopTimer.h"

#include "data/PConfig.h"
#include "data/PUserManager.h"

int PUIHeartShopTimer::LitCount(int sprites, int secondsLeft) {
  // Both divisions round down: were the refill 600 seconds, 5 sprites would stand for 120 each,
  // and 250 seconds left would light (600 - 250) / 120 = 2.
  const int secondsPerSprite = sprites > 0 ? PConfig::HEART_REFILL_TIME_SEC / sprites : 0;
  if (secondsPerSprite == 0) {
    return 0;
  }
  return (PConfig::HEART_REFILL_TIME_SEC - secondsLeft) / secondsPerSprite;
}

void PUIHeartShopTimer::FixedUpdate() {
  const int lit = LitCount(static_cast<int>(spr.size()), PUserManager::Inst().HeartExpireSec());
  for (std::size_t i = 0; i < spr.size(); ++i) {
    if (spr[i]) {
      spr[i]->spriteName = static_cast<int>(i) < lit ? kLit : kUnlit;
    }
  }
}
