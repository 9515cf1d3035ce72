#pragma once

#include <string_view>
#include <vector>

#include "data/PQuest.h"
#include "framework/GCryptPlayerPrefs.h"
#include "framework/GDictionary.h"
#include "framework/GSingletonMono.h"
#include "meta/PQuestStatus.h"
#include "platform/RandomSource.h"

// The quests: counted goals of the quest table that open by player level (the stage id of the
// furthest stage). The game reports actions from everywhere by a pair of texts; the first open
// quest of that pair, in table order, counts them up to its target. A quest moves from open to
// complete (by reports) to rewarded (its clovers posted by mail); nothing moves it back. The quest
// table is the one of the current language at every use; progress is kept by quest id, so it
// follows a language switch.
class PQuestManager : public GSingletonMono<PQuestManager> {
 public:
  static constexpr std::string_view kKeyIsOpenPopup = "tkw_quest_isOpenPopup";
  static constexpr std::string_view kKeyDic = "tkw_quest_dic";

  // Raised by every change of a record, cleared by a load or save.
  bool changed = false;

  // Stored and loaded with the records; nothing else reads it.
  bool isOpenPopup = false;

  // Reports addCount occurrences of an action to the first quest, in table order, that the player
  // level has opened, whose two texts equal the reported ones exactly and that is neither complete
  // nor rewarded. Progress beyond its target is dropped; reaching the target completes it.
  void AddCount(std::string_view type, std::string_view subType, int addCount);
  // The progress record of a quest id, created (new, nothing counted) when missing.
  PQuestStatus& Get(int seq);
  // The quests that are complete and whose reward was not taken.
  int GetBadgeCount() const;
  // The quests of exactly the current player level that are not complete and still marked new.
  int CheckNewQuest();
  // Marks every quest as announced.
  void ClearNewMark();
  // The quest rows of the current language, in table order.
  static const std::vector<PQuest>& SetPQuest();
  // The player level: the stage id of the furthest stage reached; -1 without a progress store.
  static int PlayerLevel();
  // The quest's reward may be taken: its count reached the target and it was not taken yet.
  bool CanTakeReward(const PQuest& quest);
  // Takes the reward: posts the quest's clovers by mail and marks it rewarded. Refused (false,
  // nothing posted) unless the reward may be taken, so a second tap credits nothing.
  bool TakeReward(const PQuest& quest);

  // The records by quest id, in the order they were made or stored.
  const GDictionary<int, PQuestStatus>& dic() const { return m_dic; }

  // The stored collection of records as record texts keyed by quest id, and back. Reading drops
  // an unreadable record with a debug line.
  static GCryptPlayerPrefs::Dictionary Dic2Stored(const GDictionary<int, PQuestStatus>& dic);
  static GDictionary<int, PQuestStatus> Stored2Dic(
      const std::optional<GCryptPlayerPrefs::Dictionary>& stored);

  void Load(bool cloud);
  bool Save(bool cloud);

 private:
  GDictionary<int, PQuestStatus> m_dic;
  // The masking draws of the reports.
  platform::RandomSource m_maskRandom;
};
