/*
 * Draws one laboratory node and passes its buttons on to PLabManager, which holds the state and
 * decides each action. Init ties the row to a node number, fills in the fixed content and connects
 * the buttons; FixedUpdate then reads the node's status and switches the views to match. Each
 * button handler calls the manager, deals with any popup and redraws through FixedUpdate, so no
 * copy of the state is kept here.
 */
#include "meta/ui/PUIPopupLabNode.h"

#include "data/PConfig.h"
#include "data/PItemManager.h"
#include "data/PRowDescription.h"
#include "data/PUserManager.h"
#include "framework/GPoolManager.h"
#include "framework/GText.h"
#include "meta/PLabManager.h"
#include "meta/ui/PUIPopupLabCloverConfirm.h"
#include "meta/ui/PUIPopupNotEnoughBerry.h"
#include "meta/ui/PUIPopupNotEnoughClover.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;
using E_RESULT = PLabManager::E_RESULT;

void HidePopup(E_POPUP popup) {
  if (PUIPopup* shown = PWorldMapUIManager::Inst().Popup(popup)) {
    shown->Hide();
  }
}

// Closes the question; a price the player could not pay opens its notice.
void Answered(E_RESULT result, E_POPUP confirm, void (*showNotEnough)()) {
  HidePopup(confirm);
  if (result == E_RESULT::NotEnough) {
    showNotEnough();
  }
}

void ShowNotEnoughBerry() {
  PUIPopupNotEnoughBerry::Open(PUserManager::Inst().Berry(), PConfig::LAB_UNLOCK_BERRY);
}

template <class View>
void Bind(platform::Ref<View>& view, std::function<void()> View::*callback, PUIPopupLabNode& node,
          void (PUIPopupLabNode::*handler)()) {
  // Views are optional. The callback holds a Ref to the node and tests it on each press, so a view
  // that outlives its node does nothing.
  if (view) {
    (view.get()->*callback) = [target = platform::Ref<PUIPopupLabNode>(node), handler] {
      if (target) {
        (target.get()->*handler)();
      }
    };
  }
}

}  // namespace

std::string PUIPopupLabNode::Description(const PLab& row) {
  return PRowDescription::Of(row);
}

void PUIPopupLabNode::BindViews() {
  Bind(lock, &PUILabLock::cbUnlock, *this, &PUIPopupLabNode::OnUnlock);
  Bind(pending, &PUILabPending::cbGetNow, *this, &PUIPopupLabNode::OnGetNow);
  Bind(finish, &PUILabResult::cbAction, *this, &PUIPopupLabNode::OnReceive);
  Bind(fail, &PUILabResult::cbAction, *this, &PUIPopupLabNode::OnRetry);
}

void PUIPopupLabNode::Init(int seq) {
  const PLab* row = PLabManager::Row(seq);
  const PLabStatus* status = PLabManager::Inst().Get(seq);
  // Checked before anything is assigned, so after a failure the node keeps its former number along
  // with its content.
  if (row == nullptr || status == nullptr) {
    platform::DebugLog::Error("PUIPopupLabNode:Init() seq=" + std::to_string(seq) +
                              (row == nullptr ? " null == csv" : " null == status"));
    return;
  }
  m_nSeq = seq;
  BindViews();
  const std::string desc = Description(*row);
  if (lock) {
    lock->Init(PConfig::LAB_UNLOCK_BERRY, row->lv.value());
  }
  if (lbCount) {
    lbCount->SetText(GText::Format("{0}", {std::to_string(row->count.value())}));
  }
  if (pending) {
    // The row gives minutes and the view takes seconds, the unit UpdateTime also gets: 30 becomes
    // 1800.
    pending->Init(desc, row->min.value() * 60, row->clover.value());
  }
  for (const platform::Ref<PUILabResult>& end : {finish, fail}) {
    if (end) {
      end->Init(desc);
    }
  }
  MakeIcon(*row);
  // Draws the state at once instead of leaving the old views up until the next fixed step.
  FixedUpdate();
}

void PUIPopupLabNode::MakeIcon(const PLab& row) {
  // Init runs again on each showing of the screen, so the former icon goes back to the pool before
  // another is made.
  ReleaseIcon();
  if (tmIcon) {
    goIcon = PItemManager::MakeBoosterIcon(
        PItemManager::GetTypeByPrefabName(row.templateName.value()), *tmIcon);
  }
}

void PUIPopupLabNode::ReleaseIcon() {
  // The reference is cleared after the icon is returned, so a second release finds nothing to give
  // back.
  if (goIcon) {
    GPoolManager::Inst().Delete(*goIcon);
  }
  goIcon.reset();
}

void PUIPopupLabNode::OnDisable() {
  // Enabling the node does not bring the icon back; it takes another Init, which PUIPopupLab makes
  // when it is enabled.
  ReleaseIcon();
}

std::array<platform::GameObject*, 4> PUIPopupLabNode::StateViews() const {
  const auto object = [](const auto& view) {
    return view ? &view->gameObject() : static_cast<platform::GameObject*>(nullptr);
  };
  // The position is the state's numeric value, which FixedUpdate compares with the index. A
  // missing view keeps its place as null so that the others do not shift.
  return {object(lock), object(pending), object(finish), object(fail)};
}

void PUIPopupLabNode::FixedUpdate() {
  PLabManager& lab = PLabManager::Inst();
  const auto masking = lab.Masking();
  const PLabStatus* status = lab.Get(m_nSeq);
  if (status == nullptr) {
    return;
  }
  const PLabStatus::E_TYPE type = status->type();
  if (goRelease) {
    goRelease->SetActive(type != PLabStatus::LOCK);
  }
  if (goNewRelease) {
    goNewRelease->SetActive(status->isNew());
  }
  const std::array<platform::GameObject*, 4> views = StateViews();
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (views[i] != nullptr) {
      // Only the view whose index equals the state is active; the others are switched off in the
      // same pass.
      views[i]->SetActive(static_cast<int>(i) == type);
    }
  }
  if (type == PLabStatus::PENDING && pending) {
    pending->UpdateTime(lab.GetRemainSeconds(m_nSeq));
  }
}

void PUIPopupLabNode::OnUnlock() {
  // The question closes whatever the result, and only NotEnough opens the berry notice.
  Answered(PLabManager::Inst().UnlockByBerry(m_nSeq), E_POPUP::LabUnlockConfirm,
           ShowNotEnoughBerry);
  FixedUpdate();
}

void PUIPopupLabNode::OnGetNow() {
  Answered(PLabManager::Inst().FinishByClover(m_nSeq), E_POPUP::LabCloverConfirm,
           PUIPopupNotEnoughClover::Open);
  FixedUpdate();
}

void PUIPopupLabNode::OnReceive() {
  // The mail notice belongs to a collected product only; with another result the node is just
  // redrawn.
  if (PLabManager::Inst().Receive(m_nSeq) == E_RESULT::Done) {
    if (PUIPopup* notice = PWorldMapUIManager::Inst().uiPopupCheckMailBox()) {
      notice->Show();
    }
  }
  FixedUpdate();
}

void PUIPopupLabNode::OnRetry() {
  PLabManager::Inst().Retry(m_nSeq);
  FixedUpdate();
}
