/*
 * Switches the slot's marks by the number it is given, skipping a mark that was not found.
 */
#include "meta/ui/PUIBattleZoneFbFriend.h"

#include "platform/GameObject.h"

void PUIBattleZoneFbFriend::Awake() {
  PUIBase::Awake();
  m_goAdd = gameObject().Find(kAdd);
  m_goMark = gameObject().Find(kMark);
  m_goInvited = gameObject().Find(kInvited);
  Show(m_goAdd, true);
  Show(m_goInvited, false);
}

void PUIBattleZoneFbFriend::Show(platform::Ref<platform::GameObject>& mark, bool show) {
  if (mark) {
    mark->SetActive(show);
  }
}

void PUIBattleZoneFbFriend::Draw(int n, bool isPlay) {
  // At n = 1 during a battle, only the friend mark shows; at 0, only the invited mark.
  Show(m_goAdd, !isPlay && n > 0);
  Show(m_goMark, n > 0);
  Show(m_goInvited, n <= 0);
}
