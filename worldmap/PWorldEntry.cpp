/*
 * Marks a world open on its first start; later starts leave the store's `changed` flag alone.
 */
#include "worldmap/PWorldEntry.h"

#include <string>

#include "worldmap/PWorldMapManager.h"

void PWorldEntry::Start() {
  PWorldMapManager& progress = PWorldMapManager::Inst();
  const std::string id = std::to_string(m_nWorldID);
  if (!progress.GetWorldOpen(id)) {
    progress.SetWorldOpen(id, true);
  }
}
