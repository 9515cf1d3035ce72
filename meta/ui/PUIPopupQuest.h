#pragma once

#include <vector>

#include "framework/PUIPopup.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/Object.h"

class PUIPopupQuestNode;

// The quest popup: two tabs of the quests that the player level has opened, in table order. The
// in-progress tab lists every quest whose reward was not taken (complete ones with their take
// button), the done tab the rewarded ones. One button switches between the tabs; its label names
// the other tab. Every show starts on the in-progress tab.
class PUIPopupQuest : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";
  static constexpr int kVisibleRows = 7;

  PUIPopupQuest();

  platform::Ref<platform::GameObject> tmDragList;
  platform::Ref<platform::GameObject> tmPanelList;
  platform::Ref<platform::Grid> gridDoing;
  platform::Ref<platform::GameObject> tmDragRDone;
  platform::Ref<platform::GameObject> tmPanelDone;
  platform::Ref<platform::Grid> gridComplete;
  platform::Ref<platform::Label> lbStatus;

  // Hides the quest notice and shows the in-progress tab.
  void Init();
  // Shows the done tab (true) or the in-progress tab (false) with its rows made afresh; the shown
  // window of rows starts at the top for a tab switched to and stays for the same tab.
  void ShowComponent(bool isComplete);
  // Moves the shown window of rows by the number of rows, within the list.
  void Scroll(int rows);
  // Switches to the other tab.
  void OnCompleteList() { ShowComponent(!m_IsComplete); }
  void OnClose();

  bool isComplete() const { return m_IsComplete; }
  // The index of the first row shown.
  int firstRow() const { return m_nFirstRow; }
  // The rows shown.
  const std::vector<platform::Ref<PUIPopupQuestNode>>& listNode() const { return m_listNode; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnBackKey() override { OnClose(); }

 private:
  // Gives every row and its icon back to the pool.
  void ReleaseNodes();
  void MakeNodes(platform::Grid& grid);
  // Shows the rows of the window, hides the others and lays the tab out again.
  void ShowWindow();

  bool m_IsComplete = false;
  int m_nFirstRow = 0;
  std::vector<platform::Ref<PUIPopupQuestNode>> m_listNode;
};
