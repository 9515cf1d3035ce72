#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/TouchReceiver.h"

class PUIPopupQuest;

// The drag area of a tab of the quest popup: a drag up by a row's height shows the next row at the
// bottom, a drag down the one before at the top.
class PUIPopupQuestDrag : public platform::Component, public platform::TouchReceiver {
 public:
  PUIPopupQuestDrag(PUIPopupQuest& popup, float rowHeight) : m_popup(popup), m_fRow(rowHeight) {}

  void OnPress(bool pressed) override;
  void OnDrag(platform::Vec2 delta) override;

 private:
  platform::Ref<PUIPopupQuest> m_popup;
  float m_fRow;
  float m_fMoved = 0;  // since the last row scrolled
};
