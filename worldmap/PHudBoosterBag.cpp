/*
 * Polls the drawer's items on every fixed step and mirrors their isNotiCountShow flags onto one
 * badge held by the map's UI manager. The bag caches nothing itself, so a flag set or cleared by
 * an item's own poll is picked up here without any notification.
 */
#include "worldmap/PHudBoosterBag.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "worldmap/PHudFeature.h"
#include "worldmap/PWorldMapUIManager.h"

bool PHudBoosterBag::AnyItemBadge() {
  for (const char* path : kItemPaths) {
    // The lookup is repeated each step, so no pointer to an item is kept that could go stale.
    const platform::GameObject* item = platform::Engine::Current().world().Find(path);
    const PHudFeature* feature = item != nullptr ? item->GetComponent<PHudFeature>() : nullptr;
    if (feature != nullptr && feature->isNotiCountShow) {
      return true;
    }
  }
  return false;
}

void PHudBoosterBag::DrawBadge(bool show) {
  PHudCount* badge = PWorldMapUIManager::Inst().hudBagCount();
  if (badge == nullptr) {
    return;
  }
  if (show) {
    badge->SetText(notiText);
  }
  badge->gameObject().SetActive(show);
}

void PHudBoosterBag::FixedUpdate() {
  DrawBadge(AnyItemBadge());
}

void PHudBoosterBag::OnClick() {
  if (boosterBagPopup) {
    boosterBagPopup->OnShow();
  }
}
