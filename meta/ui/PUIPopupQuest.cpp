#include "meta/ui/PUIPopupQuest.h"

#include <algorithm>

#include "data/PQuest.h"
#include "framework/GPoolManager.h"
#include "meta/PQuestManager.h"
#include "meta/ui/PUIPopupQuestNode.h"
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
  m_nFirstRow = 0;
  m_IsComplete = false;
  ShowComponent(false);
}

void PUIPopupQuest::ShowComponent(bool isComplete) {
  if (isComplete != m_IsComplete) {
    m_nFirstRow = 0;
  }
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
  Scroll(0);
}

void PUIPopupQuest::Scroll(int rows) {
  const int last = std::max(0, static_cast<int>(m_listNode.size()) - kVisibleRows);
  m_nFirstRow = std::clamp(m_nFirstRow + rows, 0, last);
  ShowWindow();
}

void PUIPopupQuest::ShowWindow() {
  for (std::size_t i = 0; i < m_listNode.size(); ++i) {
    const int index = static_cast<int>(i);
    if (m_listNode[i]) {
      m_listNode[i]->gameObject().SetActive(index >= m_nFirstRow &&
                                            index < m_nFirstRow + kVisibleRows);
    }
  }
  platform::Ref<platform::Grid>& grid = m_IsComplete ? gridComplete : gridDoing;
  if (grid) {
    grid->Reposition();
  }
}

void PUIPopupQuest::MakeNodes(platform::Grid& grid) {
  PQuestManager& quests = PQuestManager::Inst();
  const int level = PQuestManager::PlayerLevel();
  const platform::Ref<PUIPopupQuest> self(this);
  for (const PQuest& quest : PQuestManager::SetPQuest()) {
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
          if (self) {
            self->ShowComponent(self->isComplete());
          }
        });
    m_listNode.emplace_back(node);
  }
}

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
