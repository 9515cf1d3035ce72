/*
 * Mails the rewards under a type picked from the event, then tells the event manager and hides, so
 * a repeated tap finds the popup no longer showing.
 */
#include "meta/ui/PUIPopupRewardEvent.h"

#include "meta/PGameEventManager.h"
#include "meta/PMailBoxManager.h"

PUIPopupRewardEvent::PUIPopupRewardEvent(EType type)
    : PUIPopupEventRewards(kEscapeFunc), m_type(type) {}

void PUIPopupRewardEvent::OnGet() {
  if (!IsShowing()) {
    return;
  }
  MailRewards(
      m_type == EType::GetFlower ? PMailBoxManager::E_GETFLOWER : PMailBoxManager::E_LEVELCLEAR,
      Rewards);
  PGameEventManager::Inst().RewardTaken(m_type);
  Hide();
}
