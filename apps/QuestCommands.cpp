/*
 * Prints the quest table as text by pairing each table row with the player's record of the same
 * seq. A quest that has no record yet is listed with count 0.
 */
#include "apps/QuestCommands.h"

#include <string>

#include "data/PQuest.h"
#include "meta/PQuestManager.h"

namespace {

// The order of the tests decides the word. The level gate comes first, so a quest above the player
// level is locked whatever its record says, and a record that is both complete and rewarded reads
// rewarded.
const char* StateOf(const PQuest& quest, const PQuestStatus* status) {
  if (PQuestManager::PlayerLevel() < quest.lv.value()) {
    return "locked";
  }
  if (status != nullptr && status->isRewared()) {
    return "rewarded";
  }
  return status != nullptr && status->isComplete() ? "complete" : "open";
}

// Looks at the records without making any: listing changes nothing.
void ListQuests(std::ostream& out) {
  const PQuestManager& quests = PQuestManager::Inst();
  for (const PQuest& quest : PQuestManager::SetPQuest()) {
    // Uses find because a lookup that inserts would add a record.
    const auto found = quests.dic().find(quest.seq.value());
    const PQuestStatus* status = found != quests.dic().end() ? &found->second : nullptr;
    out << "quest " << quest.seq.value() << " " << quest.type.value() << " "
        << quest.subType.value() << " " << (status != nullptr ? status->count() : 0) << "/"
        << quest.count.value() << " " << StateOf(quest, status) << "\n";
  }
  out.flush();
}

}  // namespace

void AddQuestCommands(ScriptRunner& runner, std::ostream& out) {
  runner.AddCommand("quest", "list  one line per quest: id, type, sub type, count/target, state",
                    [&out](const ScriptRunner::Line& line) {
                      if (line.args.size() != 1 || line.args[0] != "list") {
                        throw ScriptRunner::Error("quest takes list");
                      }
                      ListQuests(out);
                    });
}
