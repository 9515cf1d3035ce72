/*
 * Keeps the heart countdown current and books bought hearts, then restarts the level when the
 * purchase belongs to a game in progress.
 */
#include "meta/ui/PUIPopupHeartShop.h"

#include <cstdint>

#include "data/PUserManager.h"
#include "framework/GText.h"
#include "platform/Engine.h"
#include "platform/GameRandom.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PScenePlay.h"

namespace {
constexpr std::uint32_t kMaskSeed = 0x48454152;
}  // namespace

void PUIPopupHeartShop::UpdateTime() {
  // Read on every step while shown: the protected hearts are masked with draws of the shop's own.
  static platform::RandomSource maskRandom(kMaskSeed);
  const platform::ScopedGameRandom masking(maskRandom);
  std::string time = PUserManager::Inst().HeartExpiredTime();
  // This runs on every fixed step, so the label is formatted again only when the text has changed.
  if (time == cacheTime) {
    return;
  }
  cacheTime = std::move(time);
  if (lbChargeTime) {
    lbChargeTime->SetText(GText::LocalText("HS_charging", {cacheTime}));
  }
}

void PUIPopupHeartShop::Credit(int goods) {
  PUserManager& user = PUserManager::Inst();
  user.Heart(user.Heart() + goods);
}

void PUIPopupHeartShop::AfterPurchase() {
  if (platform::Engine::Current().scenes().activeScene() == PScenePlay::kSceneName) {
    // The flag also lets a purchase outside the play scene continue a game if it was set
    // beforehand. It is cleared at the end, so one continue costs one heart: 5 hearts become 4
    // before the reset.
    inGameContinue = true;
  } else if (!inGameContinue) {
    return;
  }
  PUserManager& user = PUserManager::Inst();
  user.Heart(user.Heart() - 1);
  PPlayManager::Inst().Reset();
  inGameContinue = false;
}
