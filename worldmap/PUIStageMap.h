#pragma once

#include <vector>

#include "framework/PUIPopup.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "worldmap/PUINavi.h"
#include "worldmap/PUIStage.h"
#include "worldmap/PUIStageMapScroll.h"
#include "worldmap/PUIWorldMapObjPanel.h"
#include "worldmap/PUIWorldmap.h"
#include "worldmap/PWorldMapData.h"

// The stage map: the fixed stages in maps of thirty, one map at a time, scrolled by dragging. Each
// stage node shows its number, its best grade, its road and whether it is reached; the last node of
// every map but the last is a lock gate; the marker stands on the frontier. A reached stage opens
// its level popup, the gate the frontier stands on its locked popup. Nodes are made for the map
// shown only. When the frontier moves while the map is shown (a gate opened), the map follows it.
class PUIStageMap : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr int kStagesPerMap = 30;
  static constexpr float kNodePitch = 140;
  static constexpr const char* kUnreachedButton = "StageButton (Locked)";
  static constexpr const char* kReachedButton = "Button";

  PUIStageMap();

  // Whether a lock gate stands on the stage index, and its number (1 for the first gate).
  static bool IsGate(int stageIndex);
  static int LockNumber(int stageIndex);

  // Shows the stage map on the map of the frontier, scrolled to it.
  void Open();
  // Shows the map, made anew.
  void ShowMap(int mapID);
  // Shows the map of the frontier, scrolled to it.
  void ShowFrontier();
  void OnPrev() { ShowMap(m_mapID - 1); }
  void OnNext() { ShowMap(m_mapID + 1); }
  void OnClose() { Hide(); }

  int mapID() const { return m_mapID; }
  // The node of the stage index on the map shown; none when it is not there.
  PUIStage* Node(int stageIndex) const;
  PUINavi* navi() const { return m_navi.get(); }
  PUIStageMapScroll* scroll() const;

  platform::Ref<platform::Label> lbTitle;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnBackKey() override { OnClose(); }

 private:
  // The map the stage index lies in.
  int MapOf(int stageIndex);
  void BuildNodes();
  PUIStage* BuildNode(platform::GameObject& row, int stageIndex, int place);
  // Shows every node's state and moves the marker, from the progress store.
  void Refresh();
  void PlaceNavi(int frontier);
  void ScrollToNode(int stageIndex);

  platform::Ref<PUIWorldmap> m_root;
  platform::Ref<PWorldMapData> m_data;
  platform::Ref<platform::GameObject> m_content;
  platform::Ref<PUINavi> m_navi;
  std::vector<platform::Ref<PUIStage>> m_nodes;
  int m_mapID = 0;
  int m_cacheFrontier = -1;
};
