/*
 * Fills a pooled quest row and answers its two buttons. Init keeps the quest's seq and the two
 * callbacks, sets the texts and, for a quest not yet rewarded, lets ShowProgress add the icon, the
 * counts and the bar. OnGet finds the quest again by that seq, takes the reward and asks for a
 * rebuild. Term has to run before the row goes back to the pool.
 */
#include "meta/ui/PUIPopupQuestNode.h"

#include <algorithm>
#include <string>

#include "data/PQuest.h"
#include "framework/GPoolManager.h"
#include "framework/GText.h"
#include "meta/PQuestManager.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "worldmap/PWorldMapUIManager.h"

namespace {

void SetText(platform::Ref<platform::Label>& label, const std::string& text) {
  if (label) {
    label->SetText(text);
  }
}

void SetShown(platform::Ref<platform::GameObject>& group, bool shown) {
  if (group) {
    group->SetActive(shown);
  }
}

// The share of the target reached, 0 to 1; a quest without a target counts as done.
float Progress(int count, int target) {
  // 3 of 4 gives 0.75, and 5 of 4 is capped at 1. The target test also keeps a zero out of the
  // division, and the casts keep it from being an integer one.
  return target <= 0 ? 1.0f
                     : std::min(1.0f, static_cast<float>(count) / static_cast<float>(target));
}

// The quest of the current language with the id; none when the table has none.
const PQuest* QuestOf(int seq) {
  const auto& quests = PQuestManager::SetPQuest();
  const auto found =
      std::ranges::find_if(quests, [seq](const PQuest& quest) { return quest.seq.value() == seq; });
  return found != quests.end() ? &*found : nullptr;
}

}  // namespace

PUIPopupQuestNode::PUIPopupQuestNode() {
  RegisterMessage("OnGet", [this] { OnGet(); });
  RegisterMessage("OnPending", [this] { OnPending(); });
}

void PUIPopupQuestNode::Init(const PQuest& quest, const PQuestStatus& status,
                             std::function<void()> close, std::function<void()> refresh) {
  m_nSeq = quest.seq.value();
  m_close = std::move(close);
  m_refresh = std::move(refresh);
  const std::string text = quest.ToString();
  SetText(lbDesc, text);
  SetText(lbRecvedDesc, text);
  // Both groups are set each time, because a pooled row may still show the state of its last
  // quest.
  SetShown(tmRecved, status.isRewared());
  SetShown(tmPending, !status.isRewared());
  if (!status.isRewared()) {
    ShowProgress(quest, status);
  }
}

void PUIPopupQuestNode::ShowProgress(const PQuest& quest, const PQuestStatus& status) {
  const int target = quest.count.value();
  SetShown(tmBtnGet, status.count() >= target);
  SetShown(tmBtnPending, status.count() < target);
  if (tmIcon) {
    const std::string path = quest.GetPrefabName();
    // The row holds this icon until Term; filling it again without Term would lose the old icon
    // without returning it.
    goIcon = GPoolManager::Inst().Add(path, tmIcon.get());
    if (goIcon) {
      goIcon->SetActive(true);
    } else {
      platform::DebugLog::Error("Quest icon missing: " + path);
    }
  }
  SetText(lbCount,
          GText::Format("{0}/{1}", {std::to_string(status.count()), std::to_string(target)}));
  SetText(lbCloverCount, "x" + std::to_string(quest.clover.value()));
  if (progress) {
    progress->SetValue(Progress(status.count(), target));
  }
}

void PUIPopupQuestNode::OnGet() {
  const PQuest* quest = QuestOf(m_nSeq);
  // If TakeReward refuses, neither the notice nor the rebuild follows.
  if (quest == nullptr || !PQuestManager::Inst().TakeReward(*quest)) {
    return;
  }
  if (PUIPopup* notice = PWorldMapUIManager::Inst().uiPopupCheckMailBox()) {
    notice->Show();
  }
  // Comes last because the rebuild gives this very row back to the pool.
  if (m_refresh) {
    m_refresh();
  }
}

void PUIPopupQuestNode::OnPending() {
  if (m_close) {
    m_close();
  }
}

void PUIPopupQuestNode::Term() {
  if (goIcon) {
    GPoolManager::Inst().Delete(*goIcon);
  }
  // Cleared so that a second Term does not return the same icon twice.
  goIcon = nullptr;
}
