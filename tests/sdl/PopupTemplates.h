#pragma once

#include <string>
#include <vector>

#include "puzzle/PUIManager.h"
#include "worldmap/PWorldMapPopup.h"

namespace testing_support {

// The template path of every popup of the level and of the map.
inline std::vector<std::string> AllPopupTemplates() {
  std::vector<std::string> templates;
  for (int popup = 0; popup < static_cast<int>(PUIManager::E_POPUP::Total); ++popup) {
    templates.emplace_back(PUIManager::Entry(static_cast<PUIManager::E_POPUP>(popup)).path);
  }
  for (const PWorldMapPopup& popup : PWorldMapPopup::All()) {
    templates.emplace_back(popup.path);
  }
  return templates;
}

}  // namespace testing_support
