/*
 * Pays out a won stage once. OnEnable copies the stage's name from the event list; OnGet mails
 * that stage's rewards and moves it from Cleared to Rewarded, the state that turns away a second
 * payout.
 */
#include "meta/ui/PUIPopupRewardStrawberryLevelClear.h"

#include "meta/PGameEventManager.h"
#include "meta/PMailBoxManager.h"

PUIPopupRewardStrawberryLevelClear::PUIPopupRewardStrawberryLevelClear(int stage)
    : PUIPopupEventRewards(kEscapeFunc), m_stage(stage) {}

void PUIPopupRewardStrawberryLevelClear::OnEnable() {
  PUIPopupEventRewards::OnEnable();
  const PGameEventManager& events = PGameEventManager::Inst();
  if (m_stage >= 0 && m_stage < PGameEventManager::kStrawberryStageCount) {
    Name = events.StrawberryClearList[static_cast<std::size_t>(m_stage)].Name;
  }
}

void PUIPopupRewardStrawberryLevelClear::OnGet() {
  PGameEventManager& events = PGameEventManager::Inst();
  if (!IsShowing() || events.IsClearStrawberry(m_stage) != StrawberryClearState::Cleared) {
    return;
  }
  MailRewards(PMailBoxManager::E_STRAWBERRYLEVEL,
              events.StrawberryClearList[static_cast<std::size_t>(m_stage)].Rewards);
  // Marks by the name stored in OnEnable and not by index, so every entry sharing that name
  // becomes rewarded too.
  for (int i = 0; i < PGameEventManager::kStrawberryStageCount; ++i) {
    if (events.StrawberryClearList[static_cast<std::size_t>(i)].Name == Name) {
      events.IsClearStrawberry(i, StrawberryClearState::Rewarded);
    }
  }
  Hide();
}
