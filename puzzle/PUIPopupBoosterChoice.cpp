/*
 * Drives the choice of a booster's target. OnEnable tells the play manager that picking has begun
 * and OnDisable that it is over; in between slotSelect collects one block, or two for ChangePos,
 * and _UseItem hands them to the play manager. The booster is spent only if that call accepts, and
 * then the guide closes, through its hide animation where it has one.
 */
#include "puzzle/PUIPopupBoosterChoice.h"

#include <string_view>

#include "platform/Engine.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PPlayManager.h"
#include "puzzle/PUIItemSlot.h"

namespace {

// Empty when the holder is missing, in which case GetStartPos falls back to the popup.
std::vector<platform::Ref<platform::GameObject>> MarkersAt(std::string_view path) {
  std::vector<platform::Ref<platform::GameObject>> markers;
  if (platform::GameObject* holder = platform::Engine::Current().world().Find(path)) {
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
      markers.emplace_back(&holder->child(i));
    }
  }
  return markers;
}

}  // namespace

PUIPopupBoosterChoice::PUIPopupBoosterChoice() : PUIPopup(kEscapeFunc) {}

void PUIPopupBoosterChoice::Awake() {
  PUIPopup::Awake();
  m_tmFXStartPos = MarkersAt(kStartMarkers);
  m_animator = gameObject().GetComponentInChildren<platform::Animator>(true);
  m_aniEvent = gameObject().GetComponentInChildren<PAnimationEvent>(true);
  if (m_aniEvent) {
    m_aniEvent->cbEnd = [this] { OnEndAnimation(); };
  }
}

void PUIPopupBoosterChoice::OnEnable() {
  PUIPopup::OnEnable();
  // Clears picks left from the last showing. m_eType stays, as PUIItemSlot sets it before Show.
  m_slotSelect.reset();
  m_slotChange.reset();
  m_IsClosing = false;
  PPlayManager::Inst().BoosterPicking(true);
}

void PUIPopupBoosterChoice::OnDisable() {
  PUIPopup::OnDisable();
  ResetFX();
  // The play manager may already be gone when this popup is disabled.
  if (PPlayManager::IsValid()) {
    PPlayManager::Inst().BoosterPicking(false);
  }
}

void PUIPopupBoosterChoice::type(PItemManager::E_TYPE eType) {
  ResetFX();
  m_eType = eType;
  if (uiLabelDesc) {
    uiLabelDesc->SetKey(eType == PItemManager::ChangePos ? "BC_twopet" : "BC_onepet");
  }
}

void PUIPopupBoosterChoice::slotSelect(PBlockSlot* slot) {
  if (slot == nullptr || m_IsClosing || !PPlayManager::Inst().IsInputAccepted()) {
    return;
  }
  // For a position change the first pick only lights up and waits; the second goes on to _UseItem.
  if (m_eType == PItemManager::ChangePos && !m_slotSelect) {
    m_slotSelect = slot;
    slot->fxWarp(true);
    return;
  }
  if (m_eType == PItemManager::ChangePos) {
    m_slotChange = slot;
    slot->fxWarp(true);
  } else {
    m_slotSelect = slot;
  }
  _UseItem();
}

void PUIPopupBoosterChoice::_UseItem() {
  PPlayManager& play = PPlayManager::Inst();
  PBlockSlot* select = m_slotSelect.get();
  // With a booster already at work, or when the play manager refuses, nothing is spent and the
  // guide stays open.
  if (play.state() == PPlayManager::E_STATE::UseItem || select == nullptr ||
      !play.UseItem(m_eType, *select, m_slotChange.get())) {
    return;
  }
  PItemManager::Inst().Use(m_eType);
  if (PUIItemSlot* slot = uiItemSlot.get()) {
    slot->UpdateAmount();
  }
  OnClickClose();
}

void PUIPopupBoosterChoice::OnClickClose() {
  ResetFX();
  if (m_IsClosing) {
    return;
  }
  m_IsClosing = true;
  // Without both parts no end event would follow the trigger, so the popup hides at once.
  if (m_aniEvent && m_animator) {
    m_animator->SetTrigger(kHideTrigger);
  } else {
    Hide();
  }
}

void PUIPopupBoosterChoice::ResetFX() {
  // Only a lone first pick is put back; once a second block is set, the warp of both is left
  // alone.
  if (PBlockSlot* first = m_slotSelect.get(); first != nullptr && !m_slotChange) {
    first->fxWarp(false);
  }
}

platform::GameObject* PUIPopupBoosterChoice::GetStartPos() {
  if (m_tmFXStartPos.empty()) {
    return &gameObject();
  }
  const auto pick = static_cast<std::size_t>(
      platform::GameRandom().Range(0, static_cast<int>(m_tmFXStartPos.size())));
  platform::GameObject* marker = m_tmFXStartPos[pick].get();
  return marker != nullptr ? marker : &gameObject();
}
