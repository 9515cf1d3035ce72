/*
 * Keeps one cache per label and updates it only when that label exists, so a label set later still
 * gets its text.
 */
#include "worldmap/PHudHeart.h"

#include "data/PUserManager.h"

void PHudHeart::FixedUpdate() {
  const PUserManager& user = PUserManager::Inst();
  if (user.Heart() != cacheCount && lbCount) {
    cacheCount = user.Heart();
    lbCount->SetText(std::to_string(cacheCount));
  }
  std::string time = user.HeartExpiredTime();
  if (time != cacheTime && lbChargeTime) {
    cacheTime = std::move(time);
    // The text is read from the cache because time has been moved from.
    lbChargeTime->SetText(cacheTime);
  }
}
