/*
 * Switches one booster slot between locked, empty and stocked, and acts on taps. The int overload
 * of type must accept a booster before UpdateAmount or OnClickItem do anything, because m_eType at
 * Total means locked. A tap closes an open guide, offers a purchase, uses MoveInc directly or
 * opens the guide, checked in that order.
 */
#include "puzzle/PUIItemSlot.h"

#include <string>

#include "data/PConfig.h"
#include "data/PCsvManager.h"
#include "platform/Engine.h"
#include "puzzle/PFXBoosterMoveInc.h"
#include "puzzle/PHudMoves.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIManager.h"
#include "puzzle/PUIPopupBoosterChoice.h"
#include "puzzle/PUIPopupBossterPurchase.h"

namespace {

// References the template left unset are skipped.
void Show(const platform::Ref<platform::GameObject>& object, bool IsShown) {
  if (object) {
    object->SetActive(IsShown);
  }
}

}  // namespace

void PUIItemSlot::type(int nType) {
  platform::Engine& engine = platform::Engine::Current();
  // The old icon goes first, also when the slot turns locked, so repeated calls do not stack
  // icons.
  if (m_goIcon) {
    engine.world().Destroy(*m_goIcon);
    m_goIcon.reset();
  }
  const bool IsBooster = nType >= PItemManager::PetDelete && nType <= PItemManager::Unicorn;
  const PBooster* row = IsBooster ? PCsvManager::Inst().csvBooster().Get(nType) : nullptr;
  // A type in range but without a table row is locked as well.
  m_eType = row != nullptr ? static_cast<PItemManager::E_TYPE>(nType) : PItemManager::Total;
  if (colliderButton) {
    colliderButton->SetEnabled(row != nullptr);
  }
  Show(goLock, row == nullptr);
  if (row == nullptr) {
    Show(goAmount, false);
    Show(goBuy, false);
    return;
  }
  UpdateAmount();
  platform::GameObject* holder = tmIcon ? tmIcon.get() : &gameObject();
  m_goIcon = engine.templates().Instantiate(engine.world(),
                                            "Prefabs/Booster/" + row->templateName.value(), holder);
  if (m_goIcon) {
    platform::Transform& pose = m_goIcon->transform();
    pose.SetLocalPosition({});
    pose.SetLocalRotation(0);
    pose.SetLocalScale(platform::Vec3::One());
  }
}

void PUIItemSlot::UpdateAmount() {
  if (m_eType == PItemManager::Total) {
    return;
  }
  const int nAmount = PItemManager::Inst().GetAmount(m_eType);
  Show(goAmount, nAmount > 0);
  Show(goBuy, nAmount <= 0);
  if (uiLabelAmount) {
    uiLabelAmount->SetText(std::to_string(nAmount));
  }
}

void PUIItemSlot::OnClickItem() {
  if (m_eType == PItemManager::Total || !PPlayManager::Inst().IsInputAccepted()) {
    return;
  }
  PUIManager& ui = PUIManager::Inst();
  PUIPopupBoosterChoice* choice = ui.uiPopupBoosterChoice();
  // A tap on any unlocked slot while the guide is open only closes it, even if that slot holds
  // another booster.
  if (choice != nullptr && choice->IsShowing()) {
    choice->OnClickClose();
    return;
  }
  if (PItemManager::Inst().GetAmount(m_eType) <= 0) {
    if (PUIPopupBossterPurchase* purchase = ui.uiPopupBossterPurchase()) {
      purchase->uiItemSlot = this;
      purchase->type(m_eType);
      purchase->Show();
    }
    return;
  }
  // This booster needs no target block, so it is spent here; the others are spent by the guide
  // once the play manager accepts the pick.
  if (m_eType == PItemManager::MoveInc) {
    // Without its bottle the moves come at once.
    if (PFXBoosterMoveInc::Create() == nullptr && ui.hudMoves() != nullptr) {
      ui.hudMoves()->moveInc(PConfig::BOOSTER_MOVE_INC);
    }
    PItemManager::Inst().Use(m_eType);
    UpdateAmount();
    return;
  }
  if (choice != nullptr) {
    choice->type(m_eType);
    choice->uiItemSlot = this;
    choice->Show();
  }
}
