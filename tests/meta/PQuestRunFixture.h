#pragma once

#include <string>
#include <vector>

#include "MailRunFixture.h"
#include "PQuestProgress.h"
#include "data/PCsvManager.h"
#include "data/PQuest.h"
#include "meta/PQuestManager.h"

// Runs of the game on one save folder with the quests in the save cycle, over a small quest table
// of the test's own in place of a language's shipped one.
class PQuestRunFixture : public MailRunFixture {
 protected:
  PQuestRunFixture() { PStorage::Join(PStorage::Quest, PStorage::SavedMember<PQuestManager>()); }

  struct Row {
    int seq;
    const char* type;
    const char* subType;
    int count;
    int clover;
    int lv;
    const char* desc = "pets";
  };
  static PQuest MakeQuest(const Row& row) {
    PQuest quest;
    quest.seq.value(row.seq);
    quest.type.value(row.type);
    quest.subType.value(row.subType);
    quest.desc.value(row.desc);
    quest.count.value(row.count);
    quest.clover.value(row.clover);
    quest.lv.value(row.lv);
    quest.fmt = "{0} x{1}";
    return quest;
  }
  // The rows become the quest table of the language.
  static void UseTable(PQuestCsv& table, const std::vector<Row>& rows) {
    table.list.clear();
    for (const Row& row : rows) {
      table.list.push_back(MakeQuest(row));
    }
  }
  static void UseEnglishTable(const std::vector<Row>& rows) {
    UseTable(PCsvManager::Inst().csvQuestEN(), rows);
  }

  PQuestManager& quests() { return PQuestManager::Inst(); }
  // Destroys the manager's object, so that the next Inst() makes a fresh one.
  void Drop(platform::Component& manager) {
    engine().world().Destroy(manager.gameObject());
    backend().StepFrame();
  }
  // The progress of a quest id; -1 when it has no record.
  int CountOf(int seq) {
    const auto found = quests().dic().find(seq);
    return found == quests().dic().end() ? -1 : found->second.count();
  }
  bool CompleteOf(int seq) {
    const auto found = quests().dic().find(seq);
    return found != quests().dic().end() && found->second.isComplete();
  }
};
