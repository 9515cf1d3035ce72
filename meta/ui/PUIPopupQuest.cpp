/*
 * Rebuilds the rows of the quest popup from the quest table whenever it is enabled or its tab
 * changes. Enabling runs Init and so ShowComponent, which returns the old rows to the pool before
 * MakeNodes takes new ones. The rows call back into the popup through the closures they get,
 * either to close it or to rebuild the tab. m_IsComplete picks both the visible panel and the
 * quests that get a row.
 */
#include "meta/ui/PUIPopupQuest.h"

#include "data/PQuest.h"
#include "framework/GPoolManager.h"
#include "meta/PQuestManager.h"
#include "meta/ui/PUIPopupQuestNode.h"
#include "meta/ui/PUIScrollList.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "worldmap/PWorldMapUIManager.h"

PUIPopupQuest::PUIPopupQuest() : PUIPopup(kEscapeFunc) {
  RegisterMessage("OnCompleteList", [this] { OnCompleteList(); });
}

void PUIPopupQuest::OnEnable() {
  PUIPopup::OnEnable();
  Init();
}

void PUIPopupQuest::OnDisable() {
  PUIPopup::OnDisable();
  ReleaseNodes();
}

void PUIPopupQuest::Init() {
  if (PUIPopup* notice = PWorldMapUIManager::Inst().uiPopupQuestNotify()) {
    notice->Hide();
  }
  ShowComponent(false);
}

void PUIPopupQuest::ShowComponent(bool isComplete) {
  // Set before the rows are made, since MakeNodes filters by it.
  m_IsComplete = isComplete;
  ReleaseNodes();
  if (tmPanelList) {
    tmPanelList->SetActive(!isComplete);
  }
  if (tmPanelDone) {
    tmPanelDone->SetActive(isComplete);
  }
  if (lbStatus) {
    lbStatus->SetKey(isComplete ? "PopQuest_pending" : "PopQuest_done");
  }
  platform::Ref<platform::Grid>& grid = isComplete ? gridComplete : gridDoing;
  if (grid) {
    MakeNodes(*grid);
  }
  platform::Ref<PUIScrollList>& scroll = isComplete ? tmScrollDone : tmScrollList;
  if (scroll) {
    scroll->Clamp();
  }
}

void PUIPopupQuest::MakeNodes(platform::Grid& grid) {
  PQuestManager& quests = PQuestManager::Inst();
  const int level = PQuestManager::PlayerLevel();
  const platform::Ref<PUIPopupQuest> self(this);
  for (const PQuest& quest : PQuestManager::SetPQuest()) {
    // A quest of level 10 is skipped at player level 9 and listed from level 10 on.
    if (level < quest.lv.value()) {
      continue;
    }
    const PQuestStatus& status = quests.Get(quest.seq.value());
    if (status.isRewared() != m_IsComplete) {
      continue;
    }
    platform::GameObject* row =
        GPoolManager::Inst().Add(PUIPopupQuestNode::kTemplate, &grid.gameObject());
    PUIPopupQuestNode* node = row != nullptr ? row->GetComponent<PUIPopupQuestNode>() : nullptr;
    if (node == nullptr) {
      platform::DebugLog::Error(std::string("Quest row template missing: ") +
                                PUIPopupQuestNode::kTemplate);
      // Every quest uses the same template, so the loop ends here; the grid is still laid out
      // below.
      break;
    }
    row->SetActive(true);
    node->Init(
        quest, status,
        [self] {
          if (self) {
            self->OnClose();
          }
        },
        [self] {
          // Runs from inside a row's OnGet and releases that row with the others.
          if (self) {
            self->ShowComponent(self->isComplete());
          }
        });
    m_listNode.emplace_back(node);
  }
  grid.Reposition();
}

// Term comes before Delete so that the icon goes back to the pool on its own and not inside the
// row. The cleared list leaves a second call nothing to release.
void PUIPopupQuest::ReleaseNodes() {
  for (platform::Ref<PUIPopupQuestNode>& node : m_listNode) {
    if (node) {
      node->Term();
      GPoolManager::Inst().Delete(node->gameObject());
    }
  }
  m_listNode.clear();
}

void PUIPopupQuest::OnClose() {
  ReleaseNodes();
  Hide();
}
