#pragma once

#include <vector>

#include "framework/PUIPopup.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "platform/Object.h"

class PUIPopupQuestNode;
class PUIScrollList;

// The quest popup: two tabs of the quests that the player level has opened, in table order. The
// in-progress tab lists every quest whose reward was not taken (complete ones with their take
// button), the done tab the rewarded ones. One button switches between the tabs; its label names
// the other tab. Every show starts on the in-progress tab.
class PUIPopupQuest : public PUIPopup {
 public:
  static constexpr const char* kEscapeFunc = "OnClose";

  PUIPopupQuest();

  platform::Ref<platform::GameObject> tmPanelList;
  platform::Ref<PUIScrollList> tmScrollList;
  platform::Ref<platform::Grid> gridDoing;
  platform::Ref<platform::GameObject> tmPanelDone;
  platform::Ref<PUIScrollList> tmScrollDone;
  platform::Ref<platform::Grid> gridComplete;
  platform::Ref<platform::Label> lbStatus;

  // Hides the quest notice and shows the in-progress tab.
  void Init();
  // Shows the done tab (true) or the in-progress tab (false) with its rows made afresh.
  void ShowComponent(bool isComplete);
  // Switches to the other tab.
  void OnCompleteList() { ShowComponent(!m_IsComplete); }
  void OnClose();

  bool isComplete() const { return m_IsComplete; }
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

  bool m_IsComplete = false;
  std::vector<platform::Ref<PUIPopupQuestNode>> m_listNode;
};
