/*
 * Compares the progress store's level with the last one seen and announces new quests at most once
 * per change. While QuestTutorial is false the level is not recorded, so a level reached meanwhile
 * is still examined once it turns true.
 */
#include "worldmap/PHudQuest.h"

#include "meta/PQuestManager.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

void PHudQuest::FixedUpdate() {
  PWorldMapManager& progress = PWorldMapManager::Inst();
  if (!progress.QuestTutorial() || progress.Lv() == cacheLv) {
    return;
  }
  cacheLv = progress.Lv();
  PQuestManager& quests = PQuestManager::Inst();
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  const PUIPopup* notification = ui.uiPopupNotification();
  if (quests.CheckNewQuest() <= 0 || (notification != nullptr && notification->IsShowing())) {
    return;
  }
  quests.ClearNewMark();
  if (PUIPopup* notice = ui.uiPopupQuestNotify()) {
    notice->Show();
  }
}
