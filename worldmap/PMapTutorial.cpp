#include "worldmap/PMapTutorial.h"

#include <utility>

#include "puzzle/PTutorialManager.h"
#include "puzzle/PUIPopupTutorial.h"
#include "worldmap/PWorldMapManager.h"

namespace {

using E_POPUP = PWorldMapUIManager::E_POPUP;

constexpr std::pair<std::string_view, E_POPUP> kFeatures[] = {
    {"Roulette", E_POPUP::Roulette},
    {"FreeReward", E_POPUP::RewardPopout},
    {"Quest", E_POPUP::Quest},
    {"Lab", E_POPUP::Lab},
};

}  // namespace

std::optional<E_POPUP> PMapTutorial::Feature(std::string_view type) {
  for (const auto& [name, popup] : kFeatures) {
    if (name == type) {
      return popup;
    }
  }
  return std::nullopt;
}

PUIPopupTutorial* PMapTutorial::Show(int nStageID, const std::string& type) {
  PTutorialManager& flags = PTutorialManager::Inst();
  const std::string key = PTutorialManager::MapKey(nStageID, type);
  if (!flags.IsPending(key)) {
    return nullptr;
  }
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  const std::optional<E_POPUP> feature = Feature(type);
  if (feature && !ui.IsBuilt(*feature)) {
    return nullptr;
  }
  const PWorldMapManager& progress = PWorldMapManager::Inst();
  if (progress.GetStageID(progress.nowStageIndex()) != nStageID) {
    return nullptr;
  }
  auto* tutorial = dynamic_cast<PUIPopupTutorial*>(ui.GetPopupTutorial(nStageID, type));
  if (tutorial == nullptr) {
    return nullptr;
  }
  flags.MarkShown(key);
  return tutorial;
}
