/*
 * Lets a script play the battle zone by mapping the first word of a line to a call on the
 * PBattleZoneManager singleton. Status only gathers and prints JSON. The two paying actions send
 * their outcome through Paid, and the two actions on a waiting result first send its number
 * through ResultOf, so a request that cannot be met ends as a ScriptRunner::Error.
 */
#include "apps/BattleZoneCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "data/PCsvManager.h"
#include "meta/PBattleZoneManager.h"
#include "meta/PItemTypeMembers.h"
#include "meta/PRecordText.h"

namespace {

using E_PAY = PBattleZoneManager::E_PAY;

// The "seq" printed here is the position that collect and dismiss take, since ResultOf looks
// results up by the same GetStatus index.
nlohmann::json StatusJson() {
  const PBattleZoneManager& zone = PBattleZoneManager::Inst();
  const PBattleZoneMessageCsv& messages = PCsvManager::Inst().csvBattlezoneMsg();
  nlohmann::json results = nlohmann::json::array();
  for (int seq = 0; seq < zone.GetStatusCount(); ++seq) {
    // seq stays below GetStatusCount(), so there is no null test here, unlike in ResultOf, where
    // the number comes from the script.
    const PBattleZoneStatus& status = *zone.GetStatus(seq);
    results.push_back({{"seq", seq},
                       {"win", status.isWin()},
                       {"new", status.isNew()},
                       {"message", messages.GetRandomMsg(status.isWin(), status.csvMsgSeq())},
                       {"item", PRecordText::EnumText(status.type(), kItemTypeMembers)},
                       {"count", status.count()}});
  }
  return {{"playing", zone.IsPlay()},          {"left", zone.GetRemainBattleTime()},
          {"activity", zone.activity()},       {"facebookCount", zone.facebookCount()},
          {"events", zone.listEvent().size()}, {"results", results}};
}

// Returns quietly for every value but NotEnough and Refused, so an outcome added to E_PAY would
// count as success until it gets a branch here.
void Paid(E_PAY paid, const char* what) {
  if (paid == E_PAY::NotEnough) {
    throw ScriptRunner::Error(std::string("battlezone ") + what + ": too few clovers");
  }
  if (paid == E_PAY::Refused) {
    throw ScriptRunner::Error(std::string("battlezone ") + what + ": not now");
  }
}

// The result at the position of the line's argument, which must be of the kind.
int ResultOf(const ScriptRunner::Line& line, bool win) {
  // The command word is args[0], so two arguments mean the word and one number. The handler does
  // not count the arguments of collect and dismiss and relies on this test.
  if (line.args.size() != 2) {
    throw ScriptRunner::Error("battlezone " + line.args[0] + " takes one result number");
  }
  const int seq = ScriptRunner::Whole(line.args[1], "battle-zone result number");
  const PBattleZoneStatus* status = PBattleZoneManager::Inst().GetStatus(seq);
  // The null test must come first, as isWin() is read through the pointer. A missing result and
  // one of the other kind share a message: "collect 3" on a defeat reports that result 3 is no
  // win.
  if (status == nullptr || status->isWin() != win) {
    throw ScriptRunner::Error("battlezone " + line.args[0] + ": result " + std::to_string(seq) +
                              (win ? " is no win" : " is no defeat"));
  }
  return seq;
}

}  // namespace

void AddBattleZoneCommands(ScriptRunner& runner, std::ostream& out) {
  // The handler keeps a reference to out, so the stream must live as long as the command can run.
  runner.AddCommand(
      "battlezone", "status|fight|activity|collect SEQ|dismiss SEQ|seen",
      [&out](const ScriptRunner::Line& line) {
        const std::string what = line.args.empty() ? "" : line.args[0];
        // Makes "fight 2" fall through to the usage error instead of ignoring the extra word.
        const bool alone = line.args.size() == 1;
        PBattleZoneManager& zone = PBattleZoneManager::Inst();
        if (what == "status" && alone) {
          out << StatusJson().dump() << std::endl;
        } else if (what == "fight" && alone) {
          Paid(zone.Fight(), "fight");
        } else if (what == "activity" && alone) {
          Paid(zone.RaiseActivity(), "activity");
        } else if (what == "collect") {
          zone.ReceiveWin(ResultOf(line, true));
        } else if (what == "dismiss") {
          zone.RemoveStatus(ResultOf(line, false));
        } else if (what == "seen" && alone) {
          zone.HideNew();
        } else {
          throw ScriptRunner::Error(
              "battlezone takes status, fight, activity, collect SEQ, dismiss SEQ or seen");
        }
      });
}
