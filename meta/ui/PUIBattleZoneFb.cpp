/*
 * Collects the slots that exist on waking, then redraws them on each fixed step.
 */
#include "meta/ui/PUIBattleZoneFb.h"

#include <string>

#include "meta/PBattleZoneManager.h"
#include "platform/GameObject.h"

void PUIBattleZoneFb::Awake() {
  PUIBase::Awake();
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (platform::GameObject* friendSlot = gameObject().Find("FB Friend-" + std::to_string(slot))) {
      m_slots.emplace_back(friendSlot->AddComponent<PUIBattleZoneFbFriend>());
    }
  }
}

void PUIBattleZoneFb::FixedUpdate() {
  const PBattleZoneManager& zone = PBattleZoneManager::Inst();
  // With facebookCount() at 1, the slots get 2, 1 and 0: two open, the last invited.
  int n = kSlots - zone.facebookCount();
  for (platform::Ref<PUIBattleZoneFbFriend>& slot : m_slots) {
    if (slot) {
      slot->Draw(n, zone.IsPlay());
    }
    --n;
  }
}
