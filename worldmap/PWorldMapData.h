#pragma once

#include <map>
#include <vector>

#include "platform/Component.h"

// The first stage index of each map of the stage map, map 1 first.
class PWorldMapData : public platform::Component {
 public:
  // Set in the scene: entry k is the first stage index of map k + 1.
  std::vector<int> m_listStartIndex;

  // The first stage index of the map; -1 for a map that does not exist.
  int GetStartIdex(int mapID);
  bool HasMap(int mapID);
  // Map mapID + 1 exists and the stage index lies in it or beyond.
  bool IsNextMap(int mapID, int stageIndex);
  // The position k (from 0) of the first neighbouring pair of entries with entry k <= index <
  // entry k + 1; 2 when there is none or the list has fewer than two entries.
  int GetNaviMapID(int index) const;

 private:
  // Map id to first stage index, built on first use.
  const std::map<int, int>& hashStartIndex();

  std::map<int, int> m_hashStartIndex;
  bool m_IsHashBuilt = false;
};
