/*
 * Decides whether a map tutorial may appear now, testing the shown-before flag and the furthest
 * stage before it asks for a popup.
 */
#include "worldmap/PMapTutorial.h"

#include "puzzle/PTutorialManager.h"
#include "puzzle/PUIPopupTutorial.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

PUIPopupTutorial* PMapTutorial::Show(int nStageID, const std::string& type) {
  PTutorialManager& flags = PTutorialManager::Inst();
  const std::string key = PTutorialManager::MapKey(nStageID, type);
  if (!flags.IsPending(key)) {
    return nullptr;
  }
  const PWorldMapManager& progress = PWorldMapManager::Inst();
  if (progress.GetStageID(progress.nowStageIndex()) != nStageID) {
    return nullptr;
  }
  auto* tutorial =
      dynamic_cast<PUIPopupTutorial*>(PWorldMapUIManager::Inst().GetPopupTutorial(nStageID, type));
  if (tutorial == nullptr) {
    return nullptr;
  }
  // Marked only once the popup exists: a failed request leaves the tutorial pending, so a later
  // call can try again.
  flags.MarkShown(key);
  return tutorial;
}
