#pragma once

#include "data/PItemManager.h"
#include "framework/PUIBase.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/Label.h"

// One booster slot of the level's booster bar: the booster's icon with its count, the buy sign
// when none is left, or the lock when the level offers no booster here. A tap while the level
// waits for input uses the booster, opens the pick popup, or offers a pack for berries.
class PUIItemSlot : public PUIBase {
 public:
  // Set by the template.
  platform::Ref<platform::GameObject> goAmount;
  platform::Ref<platform::GameObject> goBuy;
  platform::Ref<platform::GameObject> goLock;
  platform::Ref<platform::Label> uiLabelAmount;
  platform::Ref<platform::HitArea> colliderButton;
  platform::Ref<platform::GameObject> tmIcon;  // holds the icon

  platform::Ref<platform::GameObject> m_goIcon;
  PItemManager::E_TYPE m_eType = PItemManager::Total;

  PItemManager::E_TYPE type() const { return m_eType; }
  // The booster of the slot: a type with a row in the booster table shows its icon and count; any
  // other is locked.
  void type(int nType);
  void UpdateAmount();
  void OnClickItem();
};
