/*
 * Answers stage map lookups from the start list set in the scene. Lookups by map id go through a
 * map built once, so list changes after the first such lookup reach only GetNaviMapID.
 */
#include "worldmap/PWorldMapData.h"

#include <cstddef>

namespace {

constexpr int kNoPair = 2;

}  // namespace

const std::map<int, int>& PWorldMapData::hashStartIndex() {
  if (!m_IsHashBuilt) {
    for (std::size_t k = 0; k < m_listStartIndex.size(); ++k) {
      m_hashStartIndex.emplace(static_cast<int>(k) + 1, m_listStartIndex[k]);
    }
    m_IsHashBuilt = true;
  }
  return m_hashStartIndex;
}

int PWorldMapData::GetStartIdex(int mapID) {
  const auto found = hashStartIndex().find(mapID);
  return found != hashStartIndex().end() ? found->second : -1;
}

bool PWorldMapData::HasMap(int mapID) {
  return hashStartIndex().contains(mapID);
}

bool PWorldMapData::IsNextMap(int mapID, int stageIndex) {
  // HasMap has to come first: a missing map starts at -1, which every stage index would pass.
  return HasMap(mapID + 1) && stageIndex >= GetStartIdex(mapID + 1);
}

int PWorldMapData::GetNaviMapID(int index) const {
  for (std::size_t k = 0; k + 1 < m_listStartIndex.size(); ++k) {
    if (m_listStartIndex[k] <= index && index < m_listStartIndex[k + 1]) {
      return static_cast<int>(k);
    }
  }
  return kNoPair;
}
