#pragma once

#include <vector>

#include "data/PItemManager.h"
#include "framework/PUIPopup.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "puzzle/PAnimationEvent.h"

class PBlockSlot;
class PUIItemSlot;

// The booster pick guide over the booster bar: it asks for the block (two for a position change)
// the booster acts on. Clicks on the board's blocks reach it while it is shown; the pick uses the
// booster, and closing it spends nothing. It disappears when its hide animation ends.
class PUIPopupBoosterChoice : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClickClose";
  static constexpr const char* kHideTrigger = "Booster Guide Hide";
  static constexpr const char* kStartMarkers = "Panel (HUD)/Fx-Booster/Booster-0 (Start)";

  PUIPopupBoosterChoice();

  // Set by the template.
  platform::Ref<platform::Label> uiLabelDesc;

  platform::Ref<PUIItemSlot> uiItemSlot;  // the slot that opened it
  PItemManager::E_TYPE m_eType = PItemManager::Total;
  platform::Ref<PBlockSlot> m_slotSelect;
  platform::Ref<PBlockSlot> m_slotChange;
  platform::Ref<platform::Animator> m_animator;
  platform::Ref<PAnimationEvent> m_aniEvent;
  std::vector<platform::Ref<platform::GameObject>> m_tmFXStartPos;

  PItemManager::E_TYPE type() const { return m_eType; }
  void type(PItemManager::E_TYPE eType);
  PBlockSlot* slotSelect() const { return m_slotSelect.get(); }
  PBlockSlot* slotChange() const { return m_slotChange.get(); }
  // A block's cell picked on the board. A pick the level does not take now is ignored.
  void slotSelect(PBlockSlot* slot);
  void OnClickClose();
  void OnEndAnimation() { Hide(); }
  // A start marker of the pet-delete effect, chosen at random; the popup itself when there is
  // none.
  platform::GameObject* GetStartPos();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void _UseItem();
  void ResetFX();

  bool m_IsClosing = false;
};
