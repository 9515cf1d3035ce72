/*
 * Counts reported actions towards quests and posts the reward of a finished one as a mail. Targets
 * and opening levels are read from the table of the current language at each use, while progress
 * lives in m_dic under the quest id, where Get makes a record the first time one is asked for.
 * AddCount moves a record to complete, TakeReward to rewarded, and both raise changed, without
 * which Save writes nothing.
 */
#include "meta/PQuestManager.h"

#include <algorithm>
#include <ranges>
#include <string>

#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "meta/PMailBoxManager.h"
#include "meta/PRecordText.h"
#include "platform/GameRandom.h"
#include "puzzle/PLevelProgress.h"

namespace {

constexpr std::string_view kWhat = "quests";

}  // namespace

void PQuestManager::AddCount(std::string_view type, std::string_view subType, int addCount) {
  // Reports come from the board in the middle of its cascades: the masking of what they read and
  // write draws from the quests' own source, so that a report never shifts the play's draws.
  const platform::ScopedGameRandom masking(m_maskRandom);
  const int level = PlayerLevel();
  for (const PQuest& quest : SetPQuest()) {
    if (level < quest.lv.value() || !quest.IsEqual(type, subType)) {
      continue;
    }
    PQuestStatus& status = Get(quest.seq.value());
    // A finished quest is passed over, so the next quest in the table with the same pair of texts
    // starts counting.
    if (status.isComplete() || status.isRewared()) {
      continue;
    }
    const int target = quest.count.value();
    // With a target of 30 and a count of 28, a report of 5 gives 30 and completes the quest; the
    // surplus 3 is not handed to another quest.
    status.count(std::min(target, status.count() + addCount));
    if (status.count() >= target) {
      status.isComplete(true);
    }
    changed = true;
    return;
  }
}

// Queries such as CanTakeReward and CheckNewQuest come through here too, so they can add records
// and raise changed.
PQuestStatus& PQuestManager::Get(int seq) {
  auto found = m_dic.find(seq);
  if (found == m_dic.end()) {
    PQuestStatus status;
    status.csvSeq(seq);
    status.isNew(true);
    found = m_dic.emplace(seq, std::move(status)).first;
    changed = true;
  }
  return found->second;
}

int PQuestManager::GetBadgeCount() const {
  return static_cast<int>(std::ranges::count_if(std::views::values(m_dic), [](const auto& status) {
    return status.isComplete() && !status.isRewared();
  }));
}

int PQuestManager::CheckNewQuest() {
  const int level = PlayerLevel();
  int count = 0;
  // Get makes the missing records of this level as new ones, so the first check at a level counts
  // its quests without any report before it.
  for (const PQuest& quest : SetPQuest()) {
    if (quest.lv.value() != level) {
      continue;
    }
    const PQuestStatus& status = Get(quest.seq.value());
    count += !status.isComplete() && status.isNew() ? 1 : 0;
  }
  return count;
}

// Touches existing records only; a record that Get makes later starts as new again.
void PQuestManager::ClearNewMark() {
  for (PQuestStatus& status : std::views::values(m_dic)) {
    status.isNew(false);
  }
  changed = true;
}

const std::vector<PQuest>& PQuestManager::SetPQuest() {
  return PCsvManager::Inst().csvQuestOfLanguage().list;
}

int PQuestManager::PlayerLevel() {
  const PLevelProgress* progress = PLevelProgress::Find();
  return progress != nullptr ? progress->GetStageID(progress->nowStageIndex()) : -1;
}

// Compares the count with the target in the given row instead of reading isComplete, so the
// current table decides.
bool PQuestManager::CanTakeReward(const PQuest& quest) {
  const PQuestStatus& status = Get(quest.seq.value());
  return !status.isRewared() && status.count() >= quest.count.value();
}

bool PQuestManager::TakeReward(const PQuest& quest) {
  if (!CanTakeReward(quest)) {
    return false;
  }
  PMailBoxManager::Inst().Add(PMailBoxManager::E_QUEST, PItemManager::Clover, quest.clover.value(),
                              0);
  // This mark makes CanTakeReward refuse the next call, so the clovers are posted once.
  Get(quest.seq.value()).isRewared(true);
  changed = true;
  return true;
}

GCryptPlayerPrefs::Dictionary PQuestManager::Dic2Stored(const GDictionary<int, PQuestStatus>& dic) {
  return PRecordText::ToKeyed(
      std::views::values(dic), [](const PQuestStatus& status) { return status.csvSeq(); },
      PQuestStatus::Value2String);
}

GDictionary<int, PQuestStatus> PQuestManager::Stored2Dic(
    const std::optional<GCryptPlayerPrefs::Dictionary>& stored) {
  GDictionary<int, PQuestStatus> dic;
  for (PQuestStatus& status : PRecordText::Records<PQuestStatus>(
           PRecordText::Texts(stored, kWhat), PQuestStatus::String2Value, kWhat)) {
    const int seq = status.csvSeq();
    // The key comes from the record itself; of two records with the same id the later one wins.
    dic[seq] = std::move(status);
  }
  return dic;
}

void PQuestManager::Load(bool cloud) {
  if (cloud) {
    // Cloud saves are switched off: there is nothing to read, and the quests stay as they are.
    return;
  }
  isOpenPopup = GCryptPlayerPrefs::GetBool(kKeyIsOpenPopup, false);
  m_dic = Stored2Dic(GCryptPlayerPrefs::GetDictionary(kKeyDic));
  changed = false;
}

bool PQuestManager::Save(bool cloud) {
  if (cloud) {
    return true;  // cloud saves are switched off: nothing is sent
  }
  if (!changed) {
    return false;
  }
  GCryptPlayerPrefs::SetBool(kKeyIsOpenPopup, isOpenPopup);
  GCryptPlayerPrefs::SetDictionary(kKeyDic, Dic2Stored(m_dic));
  changed = false;
  return true;
}
