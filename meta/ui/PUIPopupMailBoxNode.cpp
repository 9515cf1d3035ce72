/*
 * Shows one mail and collects it by its sequence number. Init fills the row, OnGet applies the
 * reward and passes onComplete to the confirmation, and Term returns the icon before the row is
 * reused.
 */
#include "meta/ui/PUIPopupMailBoxNode.h"

#include "data/PItemManager.h"
#include "framework/GPoolManager.h"
#include "framework/GText.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PUIPopupMailBoxConfirm.h"
#include "worldmap/PWorldMapUIManager.h"

PUIPopupMailBoxNode::PUIPopupMailBoxNode() {
  RegisterMessage("OnGet", [this] { OnGet(); });
}

std::string PUIPopupMailBoxNode::GetMessage(const PMail& shown) {
  const std::string_view key = PMailBoxManager::TitleKey(shown.rewardType());
  return GText::LocalText(key, {std::to_string(shown.lv())});
}

void PUIPopupMailBoxNode::Init(const PMail& shown) {
  // A row from the pool may still hold the icon of its last mail.
  Term();
  // The row keeps its own copy, so it still knows the number after the mail box has removed the
  // mail.
  m_mail = shown;
  if (lbDesc) {
    lbDesc->SetText(GetMessage(shown));
  }
  if (lbCount) {
    lbCount->SetText(std::to_string(shown.count()));
  }
  if (tmIcon) {
    goIcon = PItemManager::MakeBoosterIcon(shown.itemType(), *tmIcon);
  }
}

void PUIPopupMailBoxNode::OnGet() {
  if (!ApplyReward()) {
    return;
  }
  auto* confirm = PWorldMapUIManager::Inst().PopupOf<PUIPopupMailBoxConfirm>(
      PWorldMapUIManager::E_POPUP::MailBoxConfirm);
  if (confirm != nullptr) {
    // Set before Init shows the notice, so closing it runs this row's callback.
    confirm->onConfirm = onComplete;
    confirm->Init(false);
  }
}

bool PUIPopupMailBoxNode::ApplyReward() {
  return PMailBoxManager::Inst().ApplyReward(m_mail.seq());
}

void PUIPopupMailBoxNode::Term() {
  if (goIcon) {
    GPoolManager::Inst().Delete(*goIcon);
  }
  goIcon.reset();
}
