/*
 * Answers yes by hiding itself first and then showing the quest popup, if the manager returns one.
 */
#include "meta/ui/PUIPopupQuestNotify.h"

#include "worldmap/PWorldMapUIManager.h"

PUIPopupQuestNotify::PUIPopupQuestNotify() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnYes", [this] { OnYes(); });
}

void PUIPopupQuestNotify::OnYes() {
  Hide();
  if (PUIPopup* quests = PWorldMapUIManager::Inst().uiPopupQuest()) {
    quests->Show();
  }
}
