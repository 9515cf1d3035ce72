/*
 * Builds the mail list out of pooled rows and rebuilds it whole after each change. GridRefresh
 * returns the old rows, reads the mail box and adds a row per mail; a row's onComplete leads back
 * to it once the confirmation is closed. OnGetAll collects through the rows themselves, and
 * disabling the popup returns them to the pool.
 */
#include "meta/ui/PUIPopupMailBox.h"

#include "framework/GPoolManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/ui/PUIPopupMailBoxConfirm.h"
#include "platform/DebugLog.h"
#include "worldmap/PWorldMapUIManager.h"

PUIPopupMailBox::PUIPopupMailBox() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnGetAll", [this] { OnGetAll(); });
}

void PUIPopupMailBox::OnEnable() {
  PUIPopup::OnEnable();
  GridRefresh();
}

void PUIPopupMailBox::OnDisable() {
  PUIPopup::OnDisable();
  ReleaseNodes();
}

void PUIPopupMailBox::ReleaseNodes() {
  for (platform::Ref<PUIPopupMailBoxNode>& node : listNode) {
    if (node) {
      // The icon is a pooled object of its own, so the row gives it back before being returned
      // itself.
      node->Term();
      GPoolManager::Inst().Delete(node->gameObject());
    }
  }
  listNode.clear();
}

void PUIPopupMailBox::GridRefresh() {
  ReleaseNodes();
  const PMailBoxManager& box = PMailBoxManager::Inst();
  const bool empty = box.AlertCount() == 0;
  for (const platform::Ref<platform::GameObject>& group : {tmEmptyMessage, tmEmptyBtn}) {
    if (group) {
      group->SetActive(empty);
    }
  }
  if (tmGetAllBtn) {
    tmGetAllBtn->SetActive(!empty);
  }
  if (!grid) {
    return;
  }
  for (const auto& [seq, mail] : box.dic()) {
    if (!AddNode(mail)) {
      // Every row comes from the same template, so after one failure the rest are not tried.
      break;
    }
  }
  grid->Reposition();
  if (scroll) {
    // After the layout, because a shorter list can leave the old scroll position out of range.
    scroll->Clamp();
  }
}

bool PUIPopupMailBox::AddNode(const PMail& mail) {
  platform::GameObject* object =
      GPoolManager::Inst().Add(PUIPopupMailBoxNode::kTemplate, &grid->gameObject());
  auto* node = object != nullptr ? object->GetComponent<PUIPopupMailBoxNode>() : nullptr;
  if (node == nullptr) {
    platform::DebugLog::Error("PUIPopupMailBox: no list row can be made from " +
                              std::string(PUIPopupMailBoxNode::kTemplate));
    return false;
  }
  object->SetActive(true);
  node->Init(mail);
  // The confirmation can hold this callback after the row is gone, so it refers to the popup
  // through a Ref and tests it.
  node->onComplete = [popup = platform::Ref<PUIPopupMailBox>(*this)] {
    if (popup) {
      popup->GridRefresh();
    }
  };
  listNode.emplace_back(*node);
  return true;
}

void PUIPopupMailBox::OnGetAll() {
  for (const platform::Ref<PUIPopupMailBoxNode>& node : listNode) {
    if (node) {
      // The list is rebuilt only after the loop, since GridRefresh clears the very vector being
      // walked. A mail already collected returns false and is passed over.
      node->ApplyReward();
    }
  }
  if (auto* confirm = PWorldMapUIManager::Inst().PopupOf<PUIPopupMailBoxConfirm>(
          PWorldMapUIManager::E_POPUP::MailBoxConfirm)) {
    confirm->Init(true);
  }
  GridRefresh();
}
